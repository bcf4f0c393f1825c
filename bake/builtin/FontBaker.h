#pragma once

#include <array>

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// A font that ships with the game, and where its Debian package installs it.
struct ShippedFont {
    const char* builtinPath;
    const char* systemPath;
};

inline constexpr std::array ShippedFonts = {
    ShippedFont{"Fonts/Main.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    ShippedFont{"Fonts/Fallback.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
};

/// Copies the shipped fonts into the package.
void BakeFonts(BakePlan& plan);

}  // namespace keepsake::bake
