#pragma once

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// How large a screen draws a reward's icon: in its box in the layout, or at the sprite's native size, times `scale`.
/// Reward icons have a native size of their own (see the sprite sheets), so a screen's scale is a share of that.
struct IconFit {
    bool isNative = false;
    float scale = 1;
};

/// A screen's fit for each kind of reward.
using IconFitByType = IconFit (*)(RewardType type);

}  // namespace keepsake
