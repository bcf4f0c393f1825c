#pragma once

#include "engine/core/Enum.h"

// The vocabulary of gifts, pictures and videos.
namespace keepsake {

/// Where a gift comes from. `None` is unlocked from the start.
KEEPSAKE_ENUM(GiftUnlockType, None = 1, Level = 2, Signin = 3, NoviceGift = 4, Lottery = 5, LifetimeSub = 6,
              LinkPack = 7, DailyPack = 8, LimitPack = 9, FiveDayPack = 10);

/// The kinds of picture.
enum class PictureCategory { MainLevel = 3 };

/// What a download fetches.
KEEPSAKE_ENUM(DownLoadType, Picture = 1, Cover = 2, VideoBytes = 3, IdleVideo = 4, StoryVideo = 5, StoryPic = 6);

/// Of a picture or its download.
KEEPSAKE_ENUM(PictureState, None = 0, Loading = 1, Loaded = 2);

}  // namespace keepsake
