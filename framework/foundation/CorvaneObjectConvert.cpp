/*
 * Turns a `std::any` into a number, a bool or a text, and merges untyped lists and maps in place.
 * The numeric conversions share one path: `Convert` answers null with the fallback, `AsScalar`
 * reduces the held type to one of a few wide ones, and `ConvertScalar` goes from there to the
 * target. `toString` starts from the same wide value, then tries further types of its own. Merging
 * is recursive: `replaceValue` and the two merge helpers reach each other through `MergeEntry`.
 */
#include "framework/foundation/CorvaneObjectConvert.h"

#include <charconv>
#include <optional>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "framework/foundation/Decimal.h"

namespace keepsake {

namespace {

using Scalar = std::variant<bool, char, int64_t, uint64_t, float, double, Decimal, std::string>;

/// The value as a `Wide`, when it is any of the `Held` types.
template <class Wide, class... Held>
bool Widen(const std::any& value, std::optional<Scalar>& scalar) {
    // `typeid` has to match exactly, so the `any_cast` by value cannot throw. The fold stops at
    // the first match, and the comma expression makes the `emplace` count as true.
    return ((value.type() == typeid(Held) &&
             (scalar.emplace(std::in_place_type<Wide>, std::any_cast<Held>(value)), true)) ||
            ...);
}

// The chain of `||` runs on only until a type fits; no match leaves the optional empty. `char` is
// kept apart from `signed char` and `unsigned char` because `ConvertScalar` has rules of its own
// for it.
std::optional<Scalar> AsScalar(const std::any& value) {
    std::optional<Scalar> scalar;
    Widen<bool, bool>(value, scalar) || Widen<char, char>(value, scalar) ||
        Widen<int64_t, signed char, short, int, long, long long, unsigned char, unsigned short, unsigned>(value,
                                                                                                          scalar) ||
        Widen<uint64_t, unsigned long, unsigned long long>(value, scalar) || Widen<float, float>(value, scalar) ||
        Widen<double, double>(value, scalar) || Widen<Decimal, Decimal>(value, scalar) ||
        Widen<std::string, std::string, std::string_view, const char*>(value, scalar);
    return scalar;
}

template <class Target>
Target Narrow(auto number) {
    // `std::in_range` compares by value, so 3000000000 throws for an `int` instead of wrapping.
    if (!std::in_range<Target>(number)) throw std::range_error(Format("{0} is out of range.", number));
    return static_cast<Target>(number);
}

/// Optional white space around one optional sign and digits.
bool IsWholeNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// `std::from_chars` takes a minus but no plus, hence the stripping. The whole text must be used
// up: "1e999" is out of range, while "1e999x" is merely malformed.
bool IsFloatingNumberOutOfRange(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double ignored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ignored);
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

/// A number of the right form that does not fit is an overflow; anything else that does not read is a format error.
template <class Target>
Target ParseText(const std::string& text) {
    // Commas are dropped for floating targets only: "1,234.5" is read as 1234.5, whereas "1,234"
    // for an integer keeps its comma and so fails `IsWholeNumber`.
    const std::string number = std::floating_point<Target> ? ReplaceAll(text, ",", "") : text;
    if (const auto value = TryParse<Target>(number)) return *value;
    if constexpr (std::floating_point<Target>) {
        if (IsFloatingNumberOutOfRange(number)) throw std::range_error(Format("{0} is out of range.", text));
    } else if constexpr (!std::same_as<Target, bool>) {
        if (IsWholeNumber(number)) throw std::range_error(Format("{0} is out of range.", text));
    }
    // `TryParse` has already failed on this text, so the call is here for the error it throws.
    return Parse<Target>(number);
}

// A `char` gives an integer its unsigned code, so 'A' is 65, and throws for a bool or floating
// target. A bool skips `Narrow` because `std::in_range` does not accept that type. Fractions are
// rounded before the range check.
template <class Target, class Source>
Target ConvertScalar(const Source& source) {
    constexpr bool toInteger = std::integral<Target> && !std::same_as<Target, bool>;
    if constexpr (std::same_as<Source, std::string>)
        return ParseText<Target>(source);
    else if constexpr (std::same_as<Source, Decimal> && toInteger)
        return Narrow<Target>(source.RoundToEven());
    else if constexpr (std::same_as<Source, Decimal> && std::same_as<Target, bool>)
        return source != Decimal();
    else if constexpr (std::same_as<Source, Decimal>)
        return static_cast<Target>(source.ToDouble());
    else if constexpr (std::same_as<Source, char>)
        return toInteger ? static_cast<unsigned char>(source) : throw std::bad_any_cast();
    else if constexpr (!toInteger || std::same_as<Source, bool>)
        return static_cast<Target>(source);
    else if constexpr (std::floating_point<Source>)
        return Narrow<Target>(TruncateToLong(Round(source)));
    else
        return Narrow<Target>(source);
}

template <class Target>
Target Convert(const std::any& value, Target fallback) {
    if (CorvaneObjectConvert::isNull(value)) return fallback;
    const auto scalar = AsScalar(value);
    if (!scalar) throw std::bad_any_cast();
    return std::visit([](const auto& source) { return ConvertScalar<Target>(source); }, *scalar);
}

std::string ScalarText(const auto& scalar) {
    if constexpr (std::same_as<std::decay_t<decltype(scalar)>, Decimal>)
        return scalar.ToString();
    else
        return ToString(scalar);
}

// A `std::any` holding a null shared pointer still has a value, so the pointer itself must be
// looked at.
template <class Handle>
bool HoldsEmpty(const std::any& value) {
    const Handle* handle = std::any_cast<Handle>(&value);
    return handle && !*handle;
}

void MergeEntry(std::any& into, const std::any& from) {
    if (!CorvaneObjectConvert::isNull(from)) CorvaneObjectConvert::replaceValue(into, from);
}

void MergeMaps(const UntypedMap& into, const UntypedMap& from) {
    if (!from || from == into) return;
    for (const auto& [key, value] : *from) MergeEntry((*into)[key], value);
}

// Positions that both lists have are merged and further items appended: [1, 2] with [null, 5, 7]
// becomes [1, 5, 7].
void MergeLists(const UntypedList& into, const UntypedList& from) {
    if (!from || from == into) return;
    for (size_t i = 0; i < from->size(); ++i) {
        const std::any& item = (*from)[i];
        if (i < into->size())
            MergeEntry((*into)[i], item);
        else if (!CorvaneObjectConvert::isNull(item))
            into->push_back(item);
    }
}

}  // namespace

int CorvaneObjectConvert::toInt(const std::any& value, int fallback) {
    return Convert(value, fallback);
}

int64_t CorvaneObjectConvert::toLong(const std::any& value, int64_t fallback) {
    return Convert(value, fallback);
}

float CorvaneObjectConvert::toFloat(const std::any& value, float fallback) {
    return static_cast<float>(toDouble(value, fallback));
}

double CorvaneObjectConvert::toDouble(const std::any& value, double fallback) {
    return Convert(value, fallback);
}

bool CorvaneObjectConvert::toBool(const std::any& value, bool fallback) {
    return Convert(value, fallback);
}

std::string CorvaneObjectConvert::toString(const std::any& value, std::string fallback) {
    if (isNull(value)) return fallback;
    if (const auto scalar = AsScalar(value))
        return std::visit([](const auto& one) { return ScalarText(one); }, *scalar);
    if (const auto* date = std::any_cast<DateTime>(&value)) return date->ToString();
    if (const auto* v = std::any_cast<Vec2>(&value)) return Format("({0}, {1})", v->x, v->y);
    if (const auto* v = std::any_cast<Vec3>(&value)) return Format("({0}, {1}, {2})", v->x, v->y, v->z);
    if (const auto* v = std::any_cast<Vec4>(&value)) return Format("({0}, {1}, {2}, {3})", v->x, v->y, v->z, v->w);
    if (const auto* r = std::any_cast<Rect>(&value))
        return Format("(x:{0}, y:{1}, width:{2}, height:{3})", r->x, r->y, r->width, r->height);
    return value.type().name();
}

// An untyped list comes back as the stored one, so changes to the result show in `value`. A list
// of another item type is wrapped whole.
UntypedList CorvaneObjectConvert::toObjectList(const std::any& value, UntypedList fallback) {
    if (isNull(value)) return fallback;
    const UntypedList list = toList(value);
    return list ? list : std::make_shared<std::vector<std::any>>(1, value);
}

// What `into` holds decides: a map or list there ignores a `from` of another kind, and a null
// `into` takes `from` as it is. Assigning copies a shared pointer, so a collection taken over this
// way is shared by both sides afterwards. The null guard is in `MergeEntry`, so a null `from`
// given directly does overwrite a scalar.
void CorvaneObjectConvert::replaceValue(std::any& into, const std::any& from) {
    if (const UntypedMap map = toDictionary(into))
        MergeMaps(map, toDictionary(from));
    else if (const UntypedList list = toList(into))
        MergeLists(list, toList(from));
    else
        into = from;
}

bool CorvaneObjectConvert::isNull(const std::any& value) {
    return !value.has_value() || value.type() == typeid(std::nullptr_t) || HoldsDeadRef(value) ||
           HoldsEmpty<UntypedList>(value) || HoldsEmpty<UntypedMap>(value);
}

}  // namespace keepsake
