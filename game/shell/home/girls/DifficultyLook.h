#pragma once

#include "engine/core/Color.h"
#include "game/data/enums/MatchEnums.h"

namespace keepsake {

/// How the home screen shows a difficulty.
struct DifficultyLook {
    /// Null for a value that is none of the three.
    static const DifficultyLook* Of(DifficultyType difficulty);

    const char* labelKey;
    Color tint;
    const char* buttonSprite;
    Color buttonOutline;
};

}  // namespace keepsake
