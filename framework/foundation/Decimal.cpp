/*
 * Fixed-point arithmetic on a signed 128-bit count of units of 10^-28, so 1 is stored as `One`.
 * Sums and comparisons work on the counts directly, while products and quotients must be scaled
 * back. Steps that could leave the 128 bits go through Add and Multiply, which throw instead of
 * wrapping.
 */
#include "framework/foundation/Decimal.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

namespace {

using Units = __int128_t;

constexpr size_t Places = 28;
// Ten whole and 28 decimal digits stay below 10^38, and the integer reaches about 1.7 * 10^38, so
// TryParse can add up its digits unchecked.
constexpr size_t MaxWholeDigits = 10;
/// Half of the places: a product is worked out in halves, which cannot overflow before the result does.
constexpr Units Half = 100'000'000'000'000;
constexpr Units One = Half * Half;

[[noreturn]] void ThrowOverflow() {
    throw std::range_error("The result does not fit a decimal.");
}

Units Add(Units a, Units b) {
    if (__builtin_add_overflow(a, b, &a)) ThrowOverflow();
    return a;
}

Units Multiply(Units a, Units b) {
    if (__builtin_mul_overflow(a, b, &a)) ThrowOverflow();
    return a;
}

}  // namespace

Decimal::Decimal(int whole) : _units(whole * One) {}

Decimal Decimal::FromUnits(Units units) {
    Decimal made;
    made._units = units;
    return made;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const auto parts = Split(text, '.');
    std::string digits = parts[0] + (parts.size() == 2 ? parts[1] : "");
    if (parts.size() > 2 || digits.empty() || parts[0].size() > MaxWholeDigits ||
        digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;

    // Pads or cuts the decimals to 28: "1.5" becomes 15 and 27 zeros, which read as a whole number
    // is 1.5 * One.
    digits.resize(parts[0].size() + Places, '0');
    Units units = 0;
    for (const char digit : digits) units = units * 10 + (digit - '0');
    return FromUnits(negative ? -units : units);
}

std::string Decimal::ToString() const {
    const Units size = _units < 0 ? Multiply(_units, -1) : _units;
    // The 28 decimals exceed 64 bits, so they are printed as two zero-padded groups of 14.
    std::string text = Format("{0}{1}.{2:D14}{3:D14}", _units < 0 ? "-" : "", static_cast<int64_t>(size / One),
                              static_cast<int64_t>(size % One / Half), static_cast<int64_t>(size % Half));
    // The point is still there to stop the erasing, so 100 keeps its own zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

int64_t Decimal::RoundToEven() const {
    Units whole = _units / One;
    const Units rest = _units % One, twiceRest = (rest < 0 ? -rest : rest) * 2;
    // The sign comes from the rest, since -0.7 has a whole part of 0. A tie moves only an odd
    // whole: 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4.
    if (twiceRest > One || (twiceRest == One && whole % 2 != 0)) whole += rest < 0 ? -1 : 1;
    return static_cast<int64_t>(whole);  // A decimal has at most eleven whole digits.
}

double Decimal::ToDouble() const {
    return Parse<double>(ToString());
}

Decimal Decimal::operator+(Decimal other) const {
    return FromUnits(Add(_units, other._units));
}

Decimal Decimal::operator-(Decimal other) const {
    return FromUnits(Add(_units, Multiply(other._units, -1)));
}

Decimal Decimal::operator*(Decimal other) const {
    const Units high = _units / Half, low = _units % Half;
    const Units otherHigh = other._units / Half, otherLow = other._units % Half;
    // The cross products count in units of `Half` and are scaled down once more below. Adding the
    // low product first keeps its carry.
    const Units middle = Add(Add(Multiply(high, otherLow), Multiply(low, otherHigh)), low * otherLow / Half);
    return FromUnits(Add(Multiply(high, otherHigh), middle / Half));
}

Decimal Decimal::operator/(Decimal divisor) const {
    if (divisor._units == 0) ThrowOverflow();
    Units quotient = _units / divisor._units, remainder = _units % divisor._units;
    // Long division, one decimal place a turn: for 1 / 3 the whole part is 0 and each turn appends
    // a 3.
    for (size_t place = 0; place < Places; ++place) {
        remainder = Multiply(remainder, 10);
        quotient = Add(Multiply(quotient, 10), remainder / divisor._units);
        remainder %= divisor._units;
    }
    return FromUnits(quotient);
}

}  // namespace keepsake
