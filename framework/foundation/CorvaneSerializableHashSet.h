/*
 * Extends the ordered `std::set` with in-place set algebra, comparisons, and reading from layouts
 * and JSON. Both ways of reading collect the items in a vector and hand them to `CopyFrom`, which
 * replaces the old content, so repeated items collapse into one.
 */
#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

/// A set that a layout can fill, as "a, b, c", and that is saved as an array.
template <class T>
class CorvaneSerializableHashSet : public std::set<T> {
public:
    using Set = std::set<T>;
    using Set::Set;

    /// False when it was there already.
    bool Add(T item) { return this->insert(std::move(item)).second; }
    void CopyFrom(const Set& other) { Set::operator=(other); }

    void UnionWith(const Set& other) { this->insert(other.begin(), other.end()); }
    void IntersectWith(const Set& other) {
        std::erase_if(*this, [&](const T& item) { return !other.contains(item); });
    }
    void ExceptWith(Set other) {
        std::erase_if(*this, [&](const T& item) { return other.contains(item); });
    }
    // `other` is a copy because the loop erases from this set: passing the set itself by reference
    // would invalidate the iteration.
    void SymmetricExceptWith(Set other) {
        for (const T& item : other)
            if (!this->erase(item)) Add(item);
    }

    // `std::ranges::includes` needs both ranges sorted alike, which the sets guarantee. An empty
    // set is a subset of any other.
    bool IsSubsetOf(const Set& other) const { return std::ranges::includes(other, *this); }
    bool IsSupersetOf(const Set& other) const { return std::ranges::includes(*this, other); }
    bool IsProperSubsetOf(const Set& other) const { return this->size() < other.size() && IsSubsetOf(other); }
    bool IsProperSupersetOf(const Set& other) const { return this->size() > other.size() && IsSupersetOf(other); }
    bool Overlaps(const Set& other) const {
        return std::ranges::any_of(other, [this](const T& item) { return this->contains(item); });
    }
    bool SetEquals(const Set& other) const { return *this == other; }

    /// An absent array leaves the set as it is.
    void Fields(JsonFields& json) {
        // The vector starts as the current content, so the set is rebuilt only if the call on
        // `json` changed the items.
        std::vector<T> items(this->begin(), this->end());
        json("m_keys", items);
        if (!std::ranges::equal(items, *this)) CopyFrom({items.begin(), items.end()});
    }
};

template <class T>
void ReadLayoutValue(std::string_view text, CorvaneSerializableHashSet<T>& set) {
    std::vector<T> items;
    ReadLayoutValue(text, items);
    set.CopyFrom({items.begin(), items.end()});
}

}  // namespace keepsake
