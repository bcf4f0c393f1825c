#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

/// A map that a layout can fill, as "key=value, key=value", and that is saved as two parallel arrays, so that its keys
/// need not be texts. Of two equal keys the later wins.
template <class Key, class Value>
class CorvaneSerializableDictionary : public OrderedMap<Key, Value> {
public:
    using OrderedMap<Key, Value>::OrderedMap;

    struct Saved {
        std::optional<std::vector<Key>> keys;
        std::optional<std::vector<Value>> values;

        void Fields(JsonFields& json) { json("m_keys", keys)("m_values", values); }
    };

    /// Throws when the key is there already.
    void Add(Key key, Value value) {
        if (this->Contains(key)) throw std::invalid_argument("The key is in the map already.");
        this->Set(std::move(key), std::move(value));
    }
    void CopyFrom(const OrderedMap<Key, Value>& other) { OrderedMap<Key, Value>::operator=(other); }

    Saved OnBeforeSerialize() const {
        Saved saved{std::vector<Key>(), std::vector<Value>()};
        for (const auto& [key, value] : *this) {
            saved.keys->push_back(key);
            saved.values->push_back(value);
        }
        return saved;
    }
    /// Arrays that are absent or differ in length leave the map as it is.
    void OnAfterDeserialize(const Saved& saved) {
        if (!saved.keys || !saved.values || saved.keys->size() != saved.values->size()) return;
        this->Clear();
        for (size_t i = 0; i < saved.keys->size(); ++i) this->Set((*saved.keys)[i], (*saved.values)[i]);
    }
};

using CorvaneStringDictionary = CorvaneSerializableDictionary<std::string, std::string>;

class Button;
class Image;
class Label;
template <class T>
class Ref;
using CorvaneButtonDictionary = CorvaneSerializableDictionary<std::string, Ref<Button>>;
using CorvaneImageDictionary = CorvaneSerializableDictionary<std::string, Ref<Image>>;
using CorvaneTextDictionary = CorvaneSerializableDictionary<std::string, Ref<Label>>;

/// A vector is saved and read from layouts as it is.
template <class T>
using CorvaneSerializableList = std::vector<T>;

/// Adds to what is there.
template <class Key, class Value>
void ReadLayoutValue(std::string_view text, CorvaneSerializableDictionary<Key, Value>& map) {
    for (const std::string& entry : Split(text, ',', EmptyPieces::Drop)) {
        const size_t equals = entry.find('=');
        if (equals == entry.npos) throw ParseError("'" + entry + "' is not key=value.");
        Key key{};
        ReadLayoutValue(Trim(entry.substr(0, equals)), key);
        ReadLayoutValue(Trim(entry.substr(equals + 1)), map[key]);
    }
}

template <class Key, class Value>
struct JsonCodec<CorvaneSerializableDictionary<Key, Value>> {
    using Map = CorvaneSerializableDictionary<Key, Value>;
    using Saved = typename Map::Saved;

    static void Read(const Json& json, Map& map) {
        Saved saved;
        JsonCodec<Saved>::Read(json, saved);
        map.OnAfterDeserialize(saved);
    }
    static void Write(Json& json, const Map& map) { JsonCodec<Saved>::Write(json, map.OnBeforeSerialize()); }
};

}  // namespace keepsake
