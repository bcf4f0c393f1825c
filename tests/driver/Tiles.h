#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/data/enums/MatchEnums.h"

namespace keepsake {

/// What a player could tell about one tile of the board.
struct TileInfo {
    int id = 0;
    int kind = 0;
    GamingTileState state{};
    int layer = 0;
    /// A tap at the centre would reach it, and it would take it.
    bool tappable = false;
    /// In window pixels, from the top left.
    Vec2 center{0};

    /// Every tile of the board in play, cleared ones too; none outside a match.
    static std::vector<TileInfo> Board();
    /// Those in the holding bar, from the left.
    static std::vector<TileInfo> Bar();
};

}  // namespace keepsake
