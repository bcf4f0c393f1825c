#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keepsake {

/// A number with exactly 28 decimal places, up to about ten billion, so that ten times 0.1 is 1. Further places are cut
/// off, and a result that does not fit throws `std::range_error`.
class Decimal {
public:
    Decimal() = default;
    Decimal(int whole);

    /// Digits with an optional sign and point.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// Without trailing zeros.
    std::string ToString() const;
    /// The nearest whole number, half to even.
    int64_t RoundToEven() const;
    /// The nearest floating number.
    double ToDouble() const;

    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    /// Throws for a divisor of 0.
    Decimal operator/(Decimal divisor) const;
    auto operator<=>(const Decimal&) const = default;

private:
    static Decimal FromUnits(__int128_t units);

    __int128_t _units = 0;
};

}  // namespace keepsake
