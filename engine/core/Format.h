#pragma once

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace keepsake {

/// A pattern that is malformed, or that names an argument which is not there.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value to be formatted: a number, a bool, a text, a date or an enumeration's member.
class FormatArg {
public:
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    template <std::integral T>
    FormatArg(T value) : _value(Integer{value < T{}, static_cast<uint64_t>(value), sizeof(T)}) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}
    FormatArg(DateTime value) : _value(value) {}
    /// A `KEEPSAKE_ENUM` prints its name, any other enumeration its number.
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value) : FormatArg(static_cast<int64_t>(value)) {
        if constexpr (NamedEnum<E>) _value = EnumName(value);
    }

    std::string ToString(std::string_view style) const;

private:
    struct Integer {
        bool negative;
        uint64_t bits;
        size_t bytes;
    };

    std::variant<std::string, Integer, float, double, DateTime> _value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills "{0}", "{0:style}" and "{0,width:style}"; "{{" and "}}" are braces. Number styles are D, F, N, P, X with an
/// optional digit count, and pictures such as "00", "0.##" and "#,0"; dates take the patterns of `DateTime`. Ties round
/// away from zero, bools print as True and False, and the locale plays no part.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// One value in one style: `ToString(1234.5, "N0")` is "1,235".
inline std::string ToString(const FormatArg& value, std::string_view style = {}) {
    return value.ToString(style);
}

/// The items' texts with `separator` between them.
template <class List>
std::string Join(const List& items, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(ToString(item));
        before = separator;
    }
    return joined;
}

}  // namespace keepsake
