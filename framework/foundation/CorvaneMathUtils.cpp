#include "framework/foundation/CorvaneMathUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDoubleConvert.h"

namespace keepsake {
namespace {

constexpr size_t GroupLength = 3;

float PowerOfAThousand(int exponent) {
    return std::pow(10.0f, 3.0f * static_cast<float>(exponent));
}

std::span<const int> NotEmpty(std::span<const int> values) {
    if (values.empty()) throw std::invalid_argument("An empty list has no extremes.");
    return values;
}

}  // namespace

std::string CorvaneMathUtils::ScientificNotation(double value) {
    return ScientificNotationByString(ToString(value));
}

std::string CorvaneMathUtils::ScientificNotationByString(std::string_view value) {
    const size_t e = value.find_first_of("Ee");
    const std::vector<std::string> mantissa = Split(value.substr(0, e), '.');
    if (e == std::string_view::npos) return mantissa.front().empty() ? mantissa.back() : mantissa.front();

    constexpr int LargestExponent = std::numeric_limits<double>::max_exponent10;
    std::string shifted = mantissa.size() > 1 ? mantissa[1] : "";
    shifted.resize(std::clamp(Parse<int>(value.substr(e + 1)), 0, LargestExponent), '0');
    return mantissa.front() + shifted;
}

std::string CorvaneMathUtils::GetFormattedData(double value, int digit, char mark) {
    return GetFormattedData(ScientificNotation(value), digit, mark);
}

std::string CorvaneMathUtils::GetFormattedData(std::string_view value, int digit, char mark) {
    if (value.size() <= GroupLength) return std::string(value);
    const std::string digits =
        Contains(ToLower(value), "e+") ? ScientificNotation(Parse<double>(value)) : std::string(value);
    const size_t leading = (digits.size() - 1) % GroupLength + 1;
    const int groups = static_cast<int>((digits.size() + GroupLength - 1) / GroupLength);

    std::string text = digits.substr(0, leading);
    if (digit != 1 && groups > 1) text += mark + digits.substr(leading, GroupLength);
    return text + CorvaneDoubleConvert::UnitOf(groups - digit, 'a');
}

std::string CorvaneMathUtils::DoubleToUnit(float value, int digit) {
    const int thousands = static_cast<int>(ScientificNotationByString(ToString(std::abs(value))).size() - 1) / 3;
    const float scaled = value / PowerOfAThousand(thousands);
    const std::string unit = CorvaneDoubleConvert::UnitOf(thousands, 'a');
    if (scaled == std::trunc(scaled)) return ToString(scaled) + unit;
    return digit >= 1 && digit <= 3 ? ToString(scaled, Format("F{0}", digit)) + unit : ToString(value);
}

std::string CorvaneMathUtils::StringToUnit(std::string_view value, int digit) {
    return DoubleToUnit(Parse<float>(value), digit);
}

double CorvaneMathUtils::UnitToDouble(std::string_view text) {
    const size_t unit = text.empty() ? std::string_view::npos : CorvaneDoubleConvert::ShowUnit.find(text.back());
    if (unit == std::string_view::npos) return Parse<double>(text);
    return Parse<double>(text.substr(0, text.size() - 1)) * PowerOfAThousand(static_cast<int>(unit) + 1);
}

double CorvaneMathUtils::ScientificNotation(std::string_view text) {
    try {
        return UnitToDouble(text);
    } catch (const ParseError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int CorvaneMathUtils::GetMaxValue(std::span<const int> values) {
    return std::ranges::max(NotEmpty(values));
}

int CorvaneMathUtils::GetMinValue(std::span<const int> values) {
    return std::ranges::min(NotEmpty(values));
}

std::string CorvaneMathUtils::CentToDollarString(int cent) {
    return ToString(CentToDollar(cent), "0.##");
}

}  // namespace keepsake
