/*
 * Floats and number arrays go through ReadNumber, which takes off a sign at either end, drops
 * grouping commas and rebuilds a plain number for Parse; single ints and bools go to Parse
 * directly. Colours, rectangles and vectors use ReadParts, which cuts at commas and fills a fixed
 * array whose elements become constructor arguments.
 */
#include "game/data/Cells.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

constexpr std::string_view Digits = "0123456789";

/// A number as a spreadsheet may have written it, taken apart.
struct Number {
    std::string whole;  // With its sign, and at least one digit.
    // A view, valid only while the text it was cut from lives.
    std::string_view fraction;
};

[[noreturn]] void Refuse(std::string_view cell, std::string_view wanted) {
    throw ParseError(Format("'{0}' is not {1}.", cell, wanted));
}

// Takes off one sign at most. A second, as in "-5-", is left for the digit check in ReadNumber to
// refuse.
bool TakeIsNegative(std::string_view& text) {
    for (const char sign : {'-', '+'}) {
        if (text.starts_with(sign))
            text.remove_prefix(1);
        else if (text.ends_with(sign))
            text.remove_suffix(1);
        else
            continue;
        return sign == '-';
    }
    return false;
}

Number ReadNumber(std::string_view cell) {
    std::string_view text = Trim(cell);
    const bool negative = TakeIsNegative(text);
    const size_t point = text.find('.');
    const std::string whole = ReplaceAll(text.substr(0, point), ",", "");
    const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);

    // Checks both parts at once, so ".5" and "5." pass, while ".", "1.2.3" and "1.2,3" are
    // refused. The sign is gone by now, so a leading comma is caught behind a sign too.
    const std::string digits = whole + std::string(fraction);
    if (digits.empty() || digits.find_first_not_of(Digits) != digits.npos || text.starts_with(','))
        Refuse(cell, "a number");
    // The added zero gives Parse a digit even when the whole part is empty: "-.5" becomes "-0" and
    // "5".
    return {(negative ? "-0" : "0") + whole, fraction};
}

// Commas separate here, so they can't group digits: "1,234" is two numbers.
std::vector<std::string> SplitArray(std::string_view cell) {
    return Split(ReplaceAll(cell, "|", ","), ',');
}

template <class T, size_t Count>
std::array<T, Count> ReadParts(std::string_view cell) {
    const auto pieces = Split(cell, ',');
    // Too few pieces are refused, and those past Count are ignored.
    if (pieces.size() < Count) Refuse(cell, Format("{0} numbers", Count));
    std::array<T, Count> parts;
    for (size_t i = 0; i < Count; ++i) parts[i] = Parse<T>(pieces[i]);
    return parts;
}

}  // namespace

void ReadCell(std::string_view cell, int& value) {
    value = Parse<int>(cell);
}

void ReadCell(std::string_view cell, float& value) {
    const Number number = ReadNumber(cell);
    // The last zero keeps a digit after the point: "1,234" turns into "01234.0".
    value = Parse<float>(Format("{0}.{1}0", number.whole, number.fraction));
}

void ReadCell(std::string_view cell, bool& value) {
    value = Parse<bool>(cell);
}

void ReadCell(std::string_view cell, std::string& value) {
    value = cell;
}

void ReadCell(std::string_view cell, std::vector<int>& values) {
    values.clear();
    for (const std::string& piece : SplitArray(cell)) {
        const Number number = ReadNumber(piece);
        // A fraction of nothing but zeros passes, so "5.00" reads as 5 and "5.5" is refused.
        if (number.fraction.find_first_not_of('0') != std::string_view::npos) Refuse(piece, "a whole number");
        values.push_back(Parse<int>(number.whole));
    }
}

void ReadCell(std::string_view cell, std::vector<float>& values) {
    values.clear();
    for (const std::string& piece : SplitArray(cell)) ReadCell(piece, values.emplace_back());
}

void ReadCell(std::string_view cell, std::vector<std::string>& values) {
    values = SplitArray(cell);
}

Color ParseColor32(std::string_view cell) {
    const auto bytes = ReadParts<int, 4>(cell);
    if (std::ranges::min(bytes) < 0 || std::ranges::max(bytes) > 255) Refuse(cell, "four bytes");
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color ParseColor(std::string_view cell) {
    return std::make_from_tuple<Color>(ReadParts<float, 4>(cell));
}

Rect ParseRect(std::string_view cell) {
    return std::make_from_tuple<Rect>(ReadParts<float, 4>(cell));
}

Vec2 ParseVector2(std::string_view cell) {
    return std::make_from_tuple<Vec2>(ReadParts<float, 2>(cell));
}

Vec3 ParseVector3(std::string_view cell) {
    return std::make_from_tuple<Vec3>(ReadParts<float, 3>(cell));
}

Vec4 ParseVector4(std::string_view cell) {
    return std::make_from_tuple<Vec4>(ReadParts<float, 4>(cell));
}

}  // namespace keepsake
