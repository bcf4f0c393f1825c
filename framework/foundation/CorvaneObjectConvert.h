#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace keepsake {

// An untyped value is a `std::any`, and null when it is empty. Lists and maps are held in one by shared pointer, so
// what a getter hands out is the stored collection and not a copy.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;
template <class Value, class Key = std::string>
using SharedMap = std::shared_ptr<OrderedMap<Key, Value>>;
using UntypedList = SharedList<std::any>;
using UntypedMap = SharedMap<std::any>;

/// Turns an untyped value into a typed one. Only null gives the fallback: a value of the wrong kind throws
/// `std::bad_any_cast`, a text that does not parse `ParseError`, and a number that does not fit, or a text of digits
/// beyond the range, `std::range_error`.
/// Calls by name are in `CorvaneMethodRegistry`.
class CorvaneObjectConvert {
public:
    /// A fraction is rounded, half to even.
    static int toInt(const std::any& value, int fallback = 0);
    static int64_t toLong(const std::any& value, int64_t fallback = 0);
    static float toFloat(const std::any& value, float fallback = 0);
    static double toDouble(const std::any& value, double fallback = 0);
    /// A text must be "true" or "false", in any case.
    static bool toBool(const std::any& value, bool fallback = false);
    /// A value with no text of its own gives its type's name.
    static std::string toString(const std::any& value, std::string fallback = {});

    static Vec2 toVector2(const std::any& value, Vec2 fallback = {}) { return Exactly(value, fallback); }
    static Vec3 toVector3(const std::any& value, Vec3 fallback = {}) { return Exactly(value, fallback); }
    static Vec4 toVector4(const std::any& value, Vec4 fallback = {}) { return Exactly(value, fallback); }
    static Rect toRect(const std::any& value, Rect fallback = {}) { return Exactly(value, fallback); }

    /// For a value of another kind these two give null, not the fallback.
    template <class T = std::any>
    static SharedMap<T> toDictionary(const std::any& value, SharedMap<T> fallback = {}) {
        return OrNull(value, fallback);
    }
    template <class T = std::any>
    static SharedList<T> toList(const std::any& value, SharedList<T> fallback = {}) {
        return OrNull(value, fallback);
    }
    /// Any other value becomes a list of one.
    static UntypedList toObjectList(const std::any& value, UntypedList fallback = {});

    /// Merges `from` into `into`: maps by key and lists by position, to any depth, and anything else by replacing it.
    /// A null inside `from` erases nothing.
    static void replaceValue(std::any& into, const std::any& from);
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    /// Also true for a `Ref` whose object is gone, of whatever kind, and for an absent untyped list or map.
    static bool isNull(const std::any& value);
    template <class T>
    static bool isNull(const Ref<T>& object) {
        return !object;
    }

private:
    template <class T>
    static T Exactly(const std::any& value, T fallback) {
        return isNull(value) ? fallback : std::any_cast<T>(value);
    }
    template <class Pointer>
    static Pointer OrNull(const std::any& value, Pointer fallback) {
        if (isNull(value)) return fallback;
        const Pointer* held = std::any_cast<Pointer>(&value);
        return held ? *held : nullptr;
    }
};

}  // namespace keepsake
