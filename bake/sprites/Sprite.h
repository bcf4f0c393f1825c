#pragma once

#include <array>
#include <string>

namespace keepsake::bake {

/// Atlas pixels to a design unit.
inline constexpr double SpriteScale = 1.5;
inline constexpr int MaxPageSize = 2048;
/// Pixels round a sprite that repeat its edge, so that filtering never reads a neighbour.
inline constexpr int SpritePadding = 2;

/// One drawing of a sheet, ready to be rendered. Lengths are atlas pixels.
struct Sprite {
    std::string name;     ///< "Folder/name".
    std::string pageSet;  ///< Sprites of one set share pages, and no page holds two sets.
    int width = 0;
    int height = 0;
    std::array<int, 4> border{};  ///< Left, top, right, bottom; all 0 unless sliced.
    std::array<int, 2> native{};  ///< The size asked for as its own, when the sheet gives one apart from `width`.
    std::string svg;              ///< A whole document, with just the definitions it uses.
    std::string file;
    int row = 0;

    int PaddedWidth() const { return width + 2 * SpritePadding; }
    int PaddedHeight() const { return height + 2 * SpritePadding; }
};

}  // namespace keepsake::bake
