/*
 * Turns values into text by brace patterns and number styles. FormatList walks the pattern and
 * gives each item between braces to PrintItem, which picks the argument, has FormatArg::ToString
 * print it and pads the result. Styled numbers are held as strings of digits in a Decimal, and
 * PrintStyled or PrintPicture decides how many of them to show. Errors end in Refuse, which throws
 * FormatError.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {
namespace {

// Seven digits hide what widening a float to double adds: 0.1f becomes 0.10000000149, which prints
// as 0.1 again.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxWidth = 999;

/// A number as its decimal digits, so that rounding sees 2.675 as it was written and not as the binary just below it.
struct Decimal {
    bool negative = false;
    std::string whole, fraction;

    // The scientific form has one digit before the point, and the exponent then moves the point:
    // 1234.5 gives "1" and "2345" with zeros behind, and an exponent of 3 turns that into 1234 and
    // 5. The value must be finite, as PrintReal ensures.
    static Decimal Of(double value, int significantDigits) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const size_t e = scientific.find('e');
        Decimal number{value < 0, scientific.substr(0, 1), scientific.substr(2, e - 2)};
        number.ShiftPoint(Parse<int>(scientific.substr(e + 1)));
        return number;
    }

    void ShiftPoint(int places) {
        const std::string zeros(std::abs(places), '0');
        // Zeros on both sides guarantee digits to move over. Shifting 5 by -2 cuts "00500" after
        // its first digit, giving 0.0500; Print trims the surplus zeros.
        const std::string digits = zeros + whole + fraction + zeros;
        const size_t point = zeros.size() + whole.size() + places;
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
    }

    void RoundTo(size_t decimals) {
        // The first dropped digit alone decides, and the sign is kept apart, so ties move away
        // from zero. Rounding 9.96 to one decimal carries through both nines, and the insert at
        // the end makes it 10.0.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, 1, '1');
    }

    std::string Print(size_t minWhole, size_t minDecimals, size_t maxDecimals, bool grouped = false) {
        RoundTo(maxDecimals);
        // Both erasures empty a part that is all zeros, so two empty parts mean zero, and -0.4 in
        // style "F0" prints without a sign. The padding must come after that test.
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        const bool showSign = negative && !(whole.empty() && fraction.empty());

        if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
        if (fraction.size() < minDecimals) fraction.resize(minDecimals, '0');
        // Works from right to left, so that a comma does not shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567.
        if (grouped)
            for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
        return (showSign ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
    }
};

/// A style such as "F2": one letter and maybe a count of digits.
struct LetterStyle {
    char letter;
    std::optional<unsigned> digits;

    static std::optional<LetterStyle> Of(std::string_view style) {
        // At most two digits may follow the letter. What does not fit, such as "0.00", is left to
        // PrintPicture.
        if (style.empty() || style.size() > 3 || !std::isalpha(static_cast<unsigned char>(style[0]))) return {};
        const auto digits = TryParse<unsigned>(style.substr(1));
        if (style.size() > 1 && !digits) return {};
        return LetterStyle{ToUpper(style)[0], digits};
    }
};

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw FormatError(fmt::format("{}: \"{}\".", what, text));
}

std::string PrintPicture(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == std::string_view::npos) return std::string(picture);
    // One run of digit signs is replaced and the text around it copied. In "0.##" the 0 demands a
    // whole digit and each # allows a decimal, so 2.5 prints as "2.5" and 2.675 as "2.68".
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

    // The percent sign itself is copied with the surrounding text: "0.0%" turns 0.256 into
    // "25.6%".
    if (Contains(picture, "%")) number.ShiftPoint(2);
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return fmt::format("{}{}{}", picture.substr(0, first),
                       number.Print(zeros(whole), zeros(fraction), fraction.size(), Contains(whole, ",")),
                       picture.substr(end));
}

std::string PrintStyled(Decimal number, std::string_view style) {
    const auto standard = LetterStyle::Of(style);
    if (!standard) return PrintPicture(std::move(number), style);
    const size_t decimals = standard->digits.value_or(2);
    switch (standard->letter) {
        case 'F': return number.Print(1, decimals, decimals);
        case 'N': return number.Print(1, decimals, decimals, true);
        case 'P': number.ShiftPoint(2); return number.Print(1, decimals, decimals, true) + " %";
        default: Refuse("Unknown number style", style);
    }
}

std::string PrintReal(double value, int significantDigits, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (style.empty()) return fmt::format("{:.{}G}", value + 0.0, significantDigits);  // Adding 0 unsigns a zero.
    return PrintStyled(Decimal::Of(value, significantDigits), style);
}

std::string PrintInteger(bool negative, uint64_t bits, size_t bytes, std::string_view style) {
    // Negative values arrive sign-extended to 64 bits, so unsigned subtraction from 0 yields the
    // magnitude, even for the lowest int64_t.
    Decimal number{negative, std::to_string(negative ? 0 - bits : bits), ""};
    const auto standard = LetterStyle::Of(style.empty() ? "D" : style);
    // At least one digit is asked for, because Print trims a zero to nothing.
    if (standard && standard->letter == 'D') return number.Print(std::max(standard->digits.value_or(1), 1u), 0, 0);
    if (standard && standard->letter == 'X') {
        // The mask keeps the bits of the argument's own type: -1 as a four-byte int prints eight
        // f's, not sixteen.
        const std::string hex = fmt::format("{:0{}x}", bits & ~0ull >> (64 - 8 * bytes), standard->digits.value_or(1));
        return style[0] == 'X' ? ToUpper(hex) : hex;
    }
    return PrintStyled(std::move(number), style);
}

/// `item` is what stood between the braces.
std::string PrintItem(std::string_view item, std::span<const FormatArg> args) {
    // The colon is found first, so a comma within the style, as in "0:#,0", is not taken for a
    // width.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = TryParse<unsigned>(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : TryParse<int>(head.substr(comma + 1));
    if (!index || *index >= args.size()) Refuse("No such argument to format", item);
    if (!width || *width < -MaxWidth || *width > MaxWidth) Refuse("Bad width to format", item);

    std::string text = args[*index].ToString(colon == std::string_view::npos ? "" : item.substr(colon + 1));
    if (*width == 0) return text;
    // A negative width pads on the right, a positive one on the left.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
    // Bools, chars and named enumerations are stored as text too, so a style has no effect on
    // them.
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* whole = std::get_if<Integer>(&_value))
        return PrintInteger(whole->negative, whole->bits, whole->bytes, style);
    if (const auto* single = std::get_if<float>(&_value)) return PrintReal(*single, FloatDigits, style);
    if (const auto* real = std::get_if<double>(&_value)) return PrintReal(*real, DoubleDigits, style);
    const auto& date = std::get<DateTime>(_value);
    return style.empty() ? date.ToString() : date.ToString(style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            text += pattern[at++];
        } else {
            const size_t close = pattern.find('}', at);
            // The two are equal when a closing brace has no opening one.
            if (close == at || close == std::string_view::npos) Refuse("Unbalanced braces", pattern);
            text += PrintItem(pattern.substr(at + 1, close - at - 1), args);
            at = close;
        }
    }
    return text;
}

}  // namespace keepsake
