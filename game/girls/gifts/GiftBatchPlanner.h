#pragma once

#include <vector>

#include "game/girls/gifts/GiftBatchUpgradePlan.h"
#include "game/girls/gifts/GiftvalueData.h"

namespace keepsake {

/// Spends gold in imagination: add the gifts, then take the plan.
class GiftBatchPlanner {
public:
    explicit GiftBatchPlanner(int gold) { _plan.RemainingGold = gold; }

    /// `value` is the gift's value now. The table must outlive the planner.
    void AddGift(const GiftvalueData& table, int value);
    GiftBatchUpgradePlan Plan() &&;

private:
    struct Candidate {
        const GiftvalueData* table;
        GiftBatchUpgradeItemData item;

        std::optional<GiftUpgradeInfo> NextStep() const {
            return table->TryGetNextUpgradeInfo(item.TargetGrade, item.TargetLevel);
        }
    };

    Candidate* FindWeakestAffordable();
    void AddStep(GiftBatchUpgradeItemData& item, const GiftUpgradeInfo& step);

    std::vector<Candidate> _candidates;
    GiftBatchUpgradePlan _plan;
};

}  // namespace keepsake
