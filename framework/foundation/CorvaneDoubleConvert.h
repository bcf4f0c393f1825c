#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// Large amounts as a whole number and a unit: 1,234,567 is "1M".
class CorvaneDoubleConvert {
public:
    /// A letter for each power of a thousand, from 10^3 to 10^27.
    static constexpr std::string_view ShowUnit = "KMBTPEZYS";

    static std::string ToMString(double value) { return ToFormat(value); }
    /// A number whose text is shorter than `curLength` stays as it is. `cutLength` picks a unit that many digits lower,
    /// and `isN0` groups the digits of a number without a unit. Past the named units come "AA", "AB" and so on.
    static std::string ToFormat(double value, int curLength = 4, bool isFloor = false, int cutLength = 0,
                                bool isN0 = true);

    /// The unit of 1000 to that power: none up to 0, and past the named ones two letters counted from `firstLetter`.
    static std::string UnitOf(int thousands, char firstLetter);
};

}  // namespace keepsake
