#pragma once

#include <map>

#include "bake/levels/Board.h"

namespace keepsake::bake {

class BakePlan;

/// Every drawing levels/Level_<number>.txt, by its number. Throws a BakeError for one that cannot be played.
std::map<int, Board> ReadBoards(const BakePlan& plan);

/// Turns the drawings into LevelConfig/Level/Level_<number>.json. These are built-in files, not assets, because a
/// match reads its level at once and cannot wait a frame for it.
void BakeLevels(BakePlan& plan);

}  // namespace keepsake::bake
