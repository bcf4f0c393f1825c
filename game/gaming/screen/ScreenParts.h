#pragma once

#include "engine/core/Ref.h"

namespace keepsake {

class GamingTileManager;
class GamingUIGift;
class MatchPicture;
class PlayAreas;
class StageProgress;

/// What is on the game screen, as handed to the behaviours that direct it.
struct ScreenParts {
    Ref<GamingTileManager> board;
    Ref<MatchPicture> picture;
    Ref<PlayAreas> areas;
    Ref<StageProgress> progress;
    Ref<GamingUIGift> effects;
};

}  // namespace keepsake
