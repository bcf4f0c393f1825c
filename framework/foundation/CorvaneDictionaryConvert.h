#pragma once

#include "framework/foundation/CorvaneObjectConvert.h"

namespace keepsake {

/// Typed reads from a map that may be absent, converted as by `CorvaneObjectConvert`. The fallback stands for an absent
/// map and a null value. A missing key reads as the zero of the map's value type, which in an untyped map is null.
class CorvaneDictionaryConvert {
    using Convert = CorvaneObjectConvert;

public:
    /// Here a missing key always gives the fallback.
    template <class Key, class Value>
    static Value objectValue(const SharedMap<Value, Key>& map, const auto& key,
                             std::type_identity_t<Value> fallback = {}) {
        const Value* value = map ? map->Find(key) : nullptr;
        return value ? *value : fallback;
    }
    static int intValue(const auto& map, const auto& key, int fallback = 0) {
        return Convert::toInt(Stored(map, key), fallback);
    }
    static int64_t longValue(const auto& map, const auto& key, int64_t fallback = 0) {
        return Convert::toLong(Stored(map, key), fallback);
    }
    static float floatValue(const auto& map, const auto& key, float fallback = 0) {
        return Convert::toFloat(Stored(map, key), fallback);
    }
    static double doubleValue(const auto& map, const auto& key, double fallback = 0) {
        return Convert::toDouble(Stored(map, key), fallback);
    }
    static bool boolValue(const auto& map, const auto& key, bool fallback = false) {
        return Convert::toBool(Stored(map, key), fallback);
    }
    static std::string stringValue(const auto& map, const auto& key, std::string fallback = {}) {
        return Convert::toString(Stored(map, key), std::move(fallback));
    }
    static Vec2 vector2Value(const auto& map, const auto& key, Vec2 fallback = {}) {
        return Convert::toVector2(Stored(map, key), fallback);
    }
    static Vec3 vector3Value(const auto& map, const auto& key, Vec3 fallback = {}) {
        return Convert::toVector3(Stored(map, key), fallback);
    }
    static Vec4 vector4Value(const auto& map, const auto& key, Vec4 fallback = {}) {
        return Convert::toVector4(Stored(map, key), fallback);
    }
    static Rect rectValue(const auto& map, const auto& key, Rect fallback = {}) {
        return Convert::toRect(Stored(map, key), fallback);
    }
    template <class T = std::any>
    static SharedMap<T> dictionaryValue(const auto& map, const auto& key, SharedMap<T> fallback = {}) {
        return Convert::toDictionary<T>(Stored(map, key), fallback);
    }
    template <class T = std::any>
    static SharedList<T> listValue(const auto& map, const auto& key, SharedList<T> fallback = {}) {
        return Convert::toList<T>(Stored(map, key), fallback);
    }
    static bool tryGetBoolValue(const UntypedMap& map, std::string_view key) { return boolValue(map, key); }

    // From a stored untyped list or map; empty when there is none. An inner list that is not a list reads as empty.

    static std::vector<int> intListValue(const UntypedMap& map, std::string_view key);
    static std::vector<float> floatListValue(const UntypedMap& map, std::string_view key);
    static std::vector<double> doubleListValue(const UntypedMap& map, std::string_view key);
    static std::vector<std::string> stringListValue(const UntypedMap& map, std::string_view key);
    static std::vector<std::vector<int>> intListListValue(const UntypedMap& map, std::string_view key);
    static std::vector<std::vector<float>> floatListListValue(const UntypedMap& map, std::string_view key);
    static std::vector<std::vector<double>> doubleListListValue(const UntypedMap& map, std::string_view key);
    static std::vector<std::vector<std::string>> stringListListValue(const UntypedMap& map, std::string_view key);
    static OrderedMap<int, int> intDictValue(const UntypedMap& map, std::string_view key);
    static OrderedMap<int, float> intFloatDictValue(const UntypedMap& map, std::string_view key);
    /// From the first two elements of a stored list.
    static Vec2 vector2ListValue(const UntypedMap& map, std::string_view key, Vec2 fallback = {});

    static bool containsKey(const auto& map, const auto& key) { return map && map->Contains(key); }
    static bool isEmpty(const UntypedMap& map) { return !map || map->empty(); }

    // These three throw for an absent map.

    template <class Key, class Value>
    static SharedMap<Value, Key> copy(const SharedMap<Value, Key>& map) {
        return std::make_shared<OrderedMap<Key, Value>>(Present(map));
    }
    template <class Key, class Value>
    static std::vector<Key> getKeys(const SharedMap<Value, Key>& map) {
        std::vector<Key> keys;
        for (const auto& entry : Present(map)) keys.push_back(entry.first);
        return keys;
    }
    template <class Key, class Value>
    static std::vector<Value> getValues(const SharedMap<Value, Key>& map) {
        std::vector<Value> values;
        for (const auto& entry : Present(map)) values.push_back(entry.second);
        return values;
    }

    static void addEntriesFromDictionary(const auto& map, const auto& entries) {
        if (!map || !entries || map == entries) return;
        for (const auto& [key, value] : *entries) map->Set(key, value);
    }
    /// Removes from `map` every key of `filter`, and gives `map` back.
    static auto filterBy(const auto& map, const auto& filter) {
        if (map && filter)
            for (const auto& key : getKeys(filter)) map->Remove(key);
        return map;
    }

private:
    static std::any Stored(const auto& map, const auto& key) {
        return map ? std::any(objectValue(map, key)) : std::any();
    }
    static const auto& Present(const auto& map) {
        if (!map) throw std::invalid_argument("The map is absent.");
        return *map;
    }
};

}  // namespace keepsake
