/*
 * Stores the pairs in one vector and compares keys with ==, so a key type needs neither a hash nor
 * an order. Set, At, Contains and operator[] all look up through the const Find.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace keepsake {

/// A small map that is walked in the order of insertion. Lookups are linear, and an insertion or removal invalidates
/// references, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // Through Set, a repeated key keeps its first place and takes its last value: {a, 1}, {b,
        // 2}, {a, 3} gives a = 3, then b = 2.
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Null when absent.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        // Casting const away is allowed because this overload is chosen for a map that is not
        // const.
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    /// Throws when absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // An absent key is appended with a value-initialised Value, such as 0 for an int, so even
        // reading through [] can grow the map.
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }
    /// A key that is there already keeps its place.
    void Set(Key key, Value value) {
        if (Value* present = Find(key))
            *present = std::move(value);
        else
            _entries.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const Key& key) {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        if (entry == _entries.end()) return false;
        // Later entries move down one place, which keeps their order.
        _entries.erase(entry);
        return true;
    }
    void Clear() { _entries.clear(); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace keepsake
