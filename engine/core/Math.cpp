/*
 * Implements rounding, damping and range-checked conversion; the integer conversions share one
 * template and differ in how they make the value whole first.
 */
#include "engine/core/Math.h"

#include <stdexcept>

#include <fmt/core.h>

namespace keepsake {
namespace {

template <class Integer>
Integer Truncate(double value) {
    // The lowest value is a power of two, so a double holds both bounds exactly.
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double whole = std::trunc(value);
    // The upper test is strict because -Lowest is one past the maximum: for int, 2147483647 passes
    // and 2147483648 throws. NaN fails both comparisons, so the negation catches it.
    if (!(whole >= Lowest && whole < -Lowest))
        throw std::range_error(fmt::format("{} does not fit an integer.", value));
    return static_cast<Integer>(whole);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is relative to the larger magnitude, with a floor of 1e-12 near zero.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float pull = (velocity + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float newOffset = (offset + pull) * decay;
    // A change of sign means the step passed the target, so it stops there at rest.
    if (offset * newOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * pull) * decay;
    return target + newOffset;
}

double Round(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    // Scaling can overflow to infinity; the value then comes back unrounded.
    return std::isfinite(scaled) ? std::nearbyint(scaled) / factor : value;
}

int TruncateToInt(double value) {
    return Truncate<int>(value);
}

int64_t TruncateToLong(double value) {
    return Truncate<int64_t>(value);
}

int RoundToInt(double value) {
    return Truncate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Truncate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Truncate<int>(std::ceil(value));
}

}  // namespace keepsake
