#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/foundation/CorvaneMath.h"

namespace keepsake {

/// Numbers to and from texts with a unit letter, and a few small conveniences.
class CorvaneMathUtils {
public:
    /// The plain digits of the whole part, with any exponent written out. For numbers of at least 1.
    static std::string ScientificNotation(double value);
    static std::string ScientificNotationByString(std::string_view value);
    /// The leading group of digits, or for a `digit` above 1 the leading two, and their unit: "1M" or "1,234K".
    static std::string GetFormattedData(double value, int digit = 2, char mark = ',');
    static std::string GetFormattedData(std::string_view value, int digit = 2, char mark = ',');

    /// "1.23K", with 1 to 3 decimals unless the scaled number is whole.
    static std::string DoubleToUnit(float value, int digit = 1);
    static std::string StringToUnit(std::string_view value, int digit = 1);
    /// Both read "1.5K" as 1500. For a text that is no number the first throws, and the second gives NaN.
    static double UnitToDouble(std::string_view text);
    static double ScientificNotation(std::string_view text);

    /// These two throw for an empty list.
    static int GetMaxValue(std::span<const int> values);
    static int GetMinValue(std::span<const int> values);
    static double CentToDollar(int cent) { return cent * 0.01; }
    static std::string CentToDollarString(int cent);
    static int GetRandNumber(int min, int max) { return Random::Range(min, max); }
    static float Distance(Vec3 a, Vec3 b) { return CorvaneMath::Distance(a, b); }
    static float Distance(std::span<const Vec3> points) { return CorvaneMath::Distance(points); }
};

}  // namespace keepsake
