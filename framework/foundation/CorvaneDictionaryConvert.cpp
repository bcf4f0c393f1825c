#include "framework/foundation/CorvaneDictionaryConvert.h"

#include "framework/foundation/CorvaneListConvert.h"

namespace keepsake {

namespace {

template <class T>
using Converter = T (*)(const std::any&, T);

template <class T>
std::vector<T> ConvertList(const UntypedList& list, Converter<T> convert) {
    std::vector<T> converted;
    if (list)
        for (const std::any& item : *list) converted.push_back(convert(item, T()));
    return converted;
}

template <class T>
std::vector<std::vector<T>> ConvertLists(const UntypedList& lists, Converter<T> convert) {
    std::vector<std::vector<T>> converted;
    if (lists)
        for (const std::any& list : *lists)
            converted.push_back(ConvertList(CorvaneObjectConvert::toList(list), convert));
    return converted;
}

template <class T>
OrderedMap<int, T> ConvertMap(const UntypedMap& map, Converter<T> convert) {
    OrderedMap<int, T> converted;
    if (map)
        for (const auto& [key, value] : *map) converted.Set(CorvaneObjectConvert::toInt(key), convert(value, T()));
    return converted;
}

}  // namespace

std::vector<int> CorvaneDictionaryConvert::intListValue(const UntypedMap& map, std::string_view key) {
    return ConvertList(listValue(map, key), Convert::toInt);
}

std::vector<float> CorvaneDictionaryConvert::floatListValue(const UntypedMap& map, std::string_view key) {
    return ConvertList(listValue(map, key), Convert::toFloat);
}

std::vector<double> CorvaneDictionaryConvert::doubleListValue(const UntypedMap& map, std::string_view key) {
    return ConvertList(listValue(map, key), Convert::toDouble);
}

std::vector<std::string> CorvaneDictionaryConvert::stringListValue(const UntypedMap& map, std::string_view key) {
    return ConvertList(listValue(map, key), Convert::toString);
}

std::vector<std::vector<int>> CorvaneDictionaryConvert::intListListValue(const UntypedMap& map, std::string_view key) {
    return ConvertLists(listValue(map, key), Convert::toInt);
}

std::vector<std::vector<float>> CorvaneDictionaryConvert::floatListListValue(const UntypedMap& map,
                                                                             std::string_view key) {
    return ConvertLists(listValue(map, key), Convert::toFloat);
}

std::vector<std::vector<double>> CorvaneDictionaryConvert::doubleListListValue(const UntypedMap& map,
                                                                               std::string_view key) {
    return ConvertLists(listValue(map, key), Convert::toDouble);
}

std::vector<std::vector<std::string>> CorvaneDictionaryConvert::stringListListValue(const UntypedMap& map,
                                                                                    std::string_view key) {
    return ConvertLists(listValue(map, key), Convert::toString);
}

OrderedMap<int, int> CorvaneDictionaryConvert::intDictValue(const UntypedMap& map, std::string_view key) {
    return ConvertMap(dictionaryValue(map, key), Convert::toInt);
}

OrderedMap<int, float> CorvaneDictionaryConvert::intFloatDictValue(const UntypedMap& map, std::string_view key) {
    return ConvertMap(dictionaryValue(map, key), Convert::toFloat);
}

Vec2 CorvaneDictionaryConvert::vector2ListValue(const UntypedMap& map, std::string_view key, Vec2 fallback) {
    const UntypedList list = listValue(map, key);
    return list ? Vec2(CorvaneListConvert::floatValue(list, 0), CorvaneListConvert::floatValue(list, 1)) : fallback;
}

}  // namespace keepsake
