#pragma once

#include <algorithm>
#include <vector>

#include "framework/foundation/CorvaneSerializableDictionary.h"

namespace keepsake {

/// A map that is loaded from two lists that somebody wrote. Unlike its base it saves those lists as they were, without
/// what the game has added since; it ignores the surplus of the longer list, and throws at a repeated key.
template <class Key, class Value>
class CorvaneAuthoredDictionary : public CorvaneSerializableDictionary<Key, Value> {
    friend JsonCodec<CorvaneAuthoredDictionary>;

    struct Lists {
        std::vector<Key> keys;
        std::vector<Value> values;

        void Fields(JsonFields& json) { json("_keys", keys)("_values", values); }
    };

    void Load(Lists lists) {
        _authored = std::move(lists);
        this->Clear();
        for (size_t i = 0; i < std::min(_authored.keys.size(), _authored.values.size()); ++i)
            this->Add(_authored.keys[i], _authored.values[i]);
    }

    Lists _authored;
};

template <class Key, class Value>
struct JsonCodec<CorvaneAuthoredDictionary<Key, Value>> {
    using Map = CorvaneAuthoredDictionary<Key, Value>;
    using Lists = typename Map::Lists;

    static void Read(const Json& json, Map& map) {
        Lists lists;
        JsonCodec<Lists>::Read(json, lists);
        map.Load(std::move(lists));
    }
    static void Write(Json& json, const Map& map) { JsonCodec<Lists>::Write(json, map._authored); }
};

}  // namespace keepsake
