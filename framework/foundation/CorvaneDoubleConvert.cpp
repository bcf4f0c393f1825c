#include "framework/foundation/CorvaneDoubleConvert.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace keepsake {

std::string CorvaneDoubleConvert::ToFormat(double value, int curLength, bool isFloor, int cutLength, bool isN0) {
    std::string plain = ToString(value, isN0 ? "N0" : "");
    if (std::ssize(plain) < curLength || !std::isfinite(value) || value < 1000) return plain;

    const int thousands = (TruncateToInt(std::log10(value)) - cutLength) / 3;
    const double number = value / std::pow(10.0, 3 * thousands);
    return ToString(isFloor ? std::floor(number) : number, "N0") + UnitOf(thousands, 'A');
}

std::string CorvaneDoubleConvert::UnitOf(int thousands, char firstLetter) {
    constexpr int Letters = 26;
    if (thousands <= 0) return {};
    const int pastNamed = thousands - 1 - static_cast<int>(ShowUnit.size());
    if (pastNamed < 0) return {ShowUnit[thousands - 1]};
    return {static_cast<char>(firstLetter + pastNamed / Letters), static_cast<char>(firstLetter + pastNamed % Letters)};
}

}  // namespace keepsake
