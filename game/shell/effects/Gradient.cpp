/*
 * Blends neighbouring colours of an evenly spaced list, which a layout value fills directly.
 */
#include "game/shell/effects/Gradient.h"

#include "engine/core/Math.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

Color Gradient::At(float t) const {
    // Must come first, as the size minus one would wrap round for an empty list.
    if (colors.empty()) return Color::White();
    const size_t last = colors.size() - 1;
    const float position = Clamp01(t) * last;
    const auto below = static_cast<size_t>(position);
    // With three colours, 0.75 gives position 1.5, midway between the second and third. At 1
    // `below` is already the last index, and the min keeps its neighbour in range.
    return Lerp(colors[below], colors[std::min(below + 1, last)], position - below);
}

void ReadLayoutValue(std::string_view text, Gradient& value) {
    ReadLayoutValue(text, value.colors);
}

}  // namespace keepsake
