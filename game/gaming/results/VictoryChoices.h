#pragma once

#include "game/data/enums/MatchEnums.h"

namespace keepsake {

struct GameVictoryViewData;

/// The ways on that the victory dialog offers. Beside the menu there is at most one.
struct VictoryChoices {
    bool menu = true;
    bool nextGrade = false;
    bool restart = false;
    bool upgrade = false;
    DifficultyType nextGradeDifficulty{};

    /// For the attempt that has just been settled, once its experience is added.
    static VictoryChoices For(const GameVictoryViewData& result);
};

}  // namespace keepsake
