#pragma once

#include <vector>

namespace keepsake {

struct GiftBatchUpgradeStep {
    int GiftId = 0;
    int Cost = 0;
};

/// What a plan does to one gift.
struct GiftBatchUpgradeItemData {
    int Id = 0;
    int StartGrade = 0, StartLevel = 0;
    int TargetGrade = 0, TargetLevel = 0;
    int StartValue = 0, TargetValue = 0;
    int UpgradeCount = 0;
    /// Of all its steps.
    int Cost = 0;
};

/// How the player's gold would be spent over many gifts, always on the weakest that can be paid for. It is a snapshot.
///
/// When no step is affordable, `Items` and `Steps` preview each gift's next step, and the totals are 0.
struct GiftBatchUpgradePlan {
    /// The weakest first.
    std::vector<GiftBatchUpgradeItemData> Items;
    /// In the order they were planned.
    std::vector<GiftBatchUpgradeStep> Steps;
    int TotalCost = 0;
    int RemainingGold = 0;
    int TotalValueDelta = 0;
    bool HasAffordableUpgrade = false;
};

}  // namespace keepsake
