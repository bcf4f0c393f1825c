#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace keepsake {

/// A colour as the bytes R, G, B, A.
using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(Color color) {
    const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace keepsake
