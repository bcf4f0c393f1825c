#pragma once

#include "engine/scene/Node.h"

namespace keepsake {

// What the recycling lists share. Their content and items hang from the top left corner. Axis 0 is X, and 1 is Y.

/// The way that later entries lie along each axis.
inline constexpr Vec2 Onwards{1, -1};

inline void HangFromTopLeft(Node& node) {
    node.SetAnchor({0, 1});
    node.SetPivot({0, 1});
}

constexpr int LineCount(int entries, int perLine) {
    return entries > 0 ? (entries - 1) / perLine + 1 : 0;
}

/// From the first entry, in a list whose lines follow one another along `axis`.
inline Vec2 EntryOffset(int index, int perLine, int axis, Vec2 step) {
    const int line = index / perLine;
    Vec2 place(index % perLine);
    place[axis] = static_cast<float>(line);
    return place * step * Onwards;
}

}  // namespace keepsake
