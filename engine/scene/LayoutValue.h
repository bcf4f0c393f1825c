#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

// How the text of a layout's attribute becomes a value. Each throws `ParseError` for a text it cannot read. A type of
// your own joins in with an overload beside it.
namespace keepsake {

template <class T>
requires std::is_arithmetic_v<T>
void ReadLayoutValue(std::string_view text, T& value) {
    value = Parse<T>(text);
}
void ReadLayoutValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ReadLayoutValue(std::string_view text, Vec2& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
void ReadLayoutValue(std::string_view text, Insets& value);
/// "#RRGGBB", "#RRGGBBAA" or a name from the palette, and then optionally an alpha.
void ReadLayoutValue(std::string_view text, Color& value);

/// A point of a rectangle, in fractions from its bottom left corner.
struct Alignment {
    Vec2 fraction{0.5f};
};
/// "center", "top", "bottom-left" and so on, or two fractions.
void ReadLayoutValue(std::string_view text, Alignment& value);

KEEPSAKE_ENUM(Axes, None, X, Y, Both);
/// Axis 0 is X, and 1 is Y.
constexpr bool HasAxis(Axes axes, int axis) {
    return (static_cast<int>(axes) >> axis & 1) != 0;
}

/// A number, or the name of a member of a `KEEPSAKE_ENUM`.
template <class E>
requires std::is_enum_v<E>
void ReadLayoutValue(std::string_view text, E& value) {
    std::optional<E> named;
    if constexpr (NamedEnum<E>) named = EnumFromName<E>(text);
    value = named ? *named : static_cast<E>(Parse<int>(text));
}

/// Items with commas between them.
template <class T>
void ReadLayoutValue(std::string_view text, std::vector<T>& list) {
    list.clear();
    for (const std::string& item : Split(text, ',', EmptyPieces::Drop))
        ReadLayoutValue(Trim(item), list.emplace_back());
}

}  // namespace keepsake
