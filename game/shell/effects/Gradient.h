#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace keepsake {

/// Colours at even steps from 0 to 1; white when there are none. In a layout, a list: "gold, coral".
struct Gradient {
    std::vector<Color> colors;

    Color At(float t) const;
};

void ReadLayoutValue(std::string_view text, Gradient& value);

}  // namespace keepsake
