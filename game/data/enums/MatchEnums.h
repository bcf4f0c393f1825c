#pragma once

#include "engine/core/Enum.h"

// The vocabulary of a match and its tutorials.
namespace keepsake {

/// The modes of play.
KEEPSAKE_ENUM(GameModeType, MainLevel = 0);

/// A level's difficulty, for the player's power.
KEEPSAKE_ENUM(DifficultyType, Easy = 1, Medium = 2, Hard = 3);

/// Why the match clock stands. Each is a bit, and several may hold at once.
enum class GamingStopTimeType {
    None = 0,
    FirstMatch = 1,
    GamePause = 2,
    GameOver = 4,
    GameFinish = 8,
    GameCombinTween = 16
};

constexpr GamingStopTimeType operator|(GamingStopTimeType a, GamingStopTimeType b) {
    return static_cast<GamingStopTimeType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Where a tile is on its way from the board to a triple.
KEEPSAKE_ENUM(GamingTileState, Idle = 0, Moving = 1, Collected = 2, Combining = 3, Combined = 4, Draw = 5);

/// The tutorials.
KEEPSAKE_ENUM(GuideType, LevelGuide = 1, PropGuide = 2);

/// What follows a victory, in order.
KEEPSAKE_ENUM(VictoryStep, Start = 0, SubscribeVip = 1, PraiseGuide = 2, BackToHomeView = 3, End = 4);

/// The direction of the wipe between two pictures.
KEEPSAKE_ENUM(ScanEffDirType, LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3);

/// How the guide overlay lifts its target out of the shade.
KEEPSAKE_ENUM(CommonGuideMaskType, AddSortLayerWithRaycaster = 0, AddSortLayerWithOutRaycaster = 1,
              CopyWithRaycaster = 2, CopyWithoutRaycaster = 3);

/// What the guide overlay is to do.
enum class CommonGuideEventType { NextGuide = 0, HoldGuide = 1 };

}  // namespace keepsake
