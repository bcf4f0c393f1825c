#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Scalar arithmetic that is defined for every input.
namespace keepsake {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
/// A critically damped spring towards `target`; `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Half goes to even.
double Round(double value, int decimals = 0);

/// These throw `std::range_error` for a value that does not fit, NaN included.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr int SaturateToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(int64_t{a} + b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(int64_t{a} * b);
}

/// The remainder from 0 to `count` - 1, also for a negative value; 0 when `count` is not positive.
constexpr int Modulo(int value, int count) {
    if (count <= 0) return 0;
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace keepsake
