#pragma once

#include "framework/foundation/CorvaneObjectConvert.h"

namespace keepsake {

/// Typed reads from a list that may be absent, converted as by `CorvaneObjectConvert`. An absent list, a null element
/// and an index past the end all give zero; a negative index throws.
class CorvaneListConvert {
    using Convert = CorvaneObjectConvert;

public:
    template <class T>
    static T objectValue(const SharedList<T>& list, int index) {
        return list && index < std::ssize(*list) ? list->at(index) : T();
    }
    static int intValue(const auto& list, int index) { return Convert::toInt(objectValue(list, index)); }
    static float floatValue(const auto& list, int index) { return Convert::toFloat(objectValue(list, index)); }
    static bool boolValue(const auto& list, int index) { return Convert::toBool(objectValue(list, index)); }
    static std::string stringValue(const auto& list, int index) { return Convert::toString(objectValue(list, index)); }
    static Vec2 vector2Value(const auto& list, int index) { return Convert::toVector2(objectValue(list, index)); }
    static Vec3 vector3Value(const auto& list, int index) { return Convert::toVector3(objectValue(list, index)); }
    static Vec4 vector4Value(const auto& list, int index) { return Convert::toVector4(objectValue(list, index)); }
    static Rect rectValue(const auto& list, int index) { return Convert::toRect(objectValue(list, index)); }
    template <class T = std::any>
    static SharedMap<T> dictionaryValue(const auto& list, int index) {
        return Convert::toDictionary<T>(objectValue(list, index));
    }
    template <class T = std::any>
    static SharedList<T> listValue(const auto& list, int index) {
        return Convert::toList<T>(objectValue(list, index));
    }

    template <class T>
    static SharedList<T> copy(const SharedList<T>& list) {
        return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
    }
    static bool isEmpty(const UntypedList& list) { return !list || list->empty(); }
    /// -1 when no element converts to `value`.
    static int indexOfInt(const UntypedList& list, int value);
    /// Merges two lists of maps by position, writing into the maps of `list`; what is not a map is dropped. When there
    /// is nothing to merge, the result is one of the two itself.
    static UntypedList addList(const UntypedList& list, const UntypedList& other);
};

}  // namespace keepsake
