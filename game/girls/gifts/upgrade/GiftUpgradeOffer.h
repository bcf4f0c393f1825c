#pragma once

#include <optional>

#include "game/girls/gifts/GiftvalueData.h"

namespace keepsake {

/// What one gift's dialog has for sale.
struct GiftUpgradeOffer {
    static constexpr int TopGrade = 5;

    /// None at the top grade, and at the end of a table that stops short of it.
    std::optional<GiftUpgradeInfo> Step;
    /// The super upgrade: the rest of the grade, or else ten or five levels, if the gold covers them. 0 for none.
    int SuperLevels = 0;
    int SuperCost = 0;

    static GiftUpgradeOffer For(const GiftvalueData& table, int gold);
};

}  // namespace keepsake
