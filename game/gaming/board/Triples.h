#pragma once

#include "game/gaming/board/GamingTileItem.h"

// What the bar and the board both do with lists of tiles.
namespace keepsake {

/// Groups the tiles by kind and cuts each group into threes, all in the order of the list. Leftovers are dropped.
std::vector<TileList> CutIntoThrees(const TileList& tiles);

/// A callback to hand to `count` animations, which calls `done` when the last of them has called it.
Callback<> AfterAll(size_t count, Callback<> done);

}  // namespace keepsake
