#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace keepsake {

/// A level of the piggy bank, and what it pays for the gold that it holds.
struct ReserveGoldInfo {
    int Level = 0;
    /// Its capacity.
    int SafeMax = 0;
    /// A video takes out at most `GetMax`, and only while there is more than `GetMin`.
    int GetMax = 0;
    int GetMin = 0;
    int ShopID = 0;
    int BaseGold = 0;
    int RewardMul = 0;

    int PurchasePayout(int stored) const { return SaturatingAdd(BaseGold, SaturatingMultiply(stored, RewardMul)); }
    int VideoPayout(int stored) const { return std::min(stored, GetMax); }
    /// From 0 to 1.
    float ShareOfCapacity(int gold) const {
        return InverseLerp(0, static_cast<float>(SafeMax), static_cast<float>(gold));
    }
};

}  // namespace keepsake
