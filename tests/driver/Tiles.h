#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/data/enums/MatchEnums.h"

namespace keepsake {

/// What a player could tell about one tile of the board.
struct TileInfo {
    int id = 0;
    int kind = 0;
    GamingTileState state{};
    int layer = 0;
    /// Uncovered and on the table, in a match that takes taps.
    bool open = false;
    /// In window pixels, from the top left.
    Vec2 center{0};
    Ref<Node> node;

    /// Open, and a tap at its centre would reach it now. This takes a hit test.
    bool IsTappable() const;

    /// Every tile of the board in play, cleared ones too; none outside a match.
    static std::vector<TileInfo> Board();
    /// Those in the holding bar, from the left.
    static std::vector<TileInfo> Bar();
};

}  // namespace keepsake
