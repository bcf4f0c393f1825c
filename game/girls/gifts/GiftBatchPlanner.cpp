/*
 * Simulates upgrades on copies of the gifts' state, raising the lowest-valued affordable gift one
 * step at a time. AddStep moves the copy on, so the next call of NextStep gives the step after it,
 * while the tables are only read. Plan uses the planner up.
 */
#include "game/girls/gifts/GiftBatchPlanner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"

namespace keepsake {

void GiftBatchPlanner::AddGift(const GiftvalueData& table, int value) {
    GiftBatchUpgradeItemData item{.Id = table.Id};
    item.StartGrade = item.TargetGrade = table.UnlockGradeValue;
    item.StartLevel = item.TargetLevel = table.UnlockLevelValue;
    item.StartValue = item.TargetValue = value;
    _candidates.push_back({&table, item});
}

GiftBatchUpgradePlan GiftBatchPlanner::Plan() && {
    // Take 100 gold and gifts worth 10 and 20, whose steps cost 60 and 30 and add 15. The first
    // rises to 25, leaving 40; the second is now the weakest and rises to 35, leaving 10.
    while (Candidate* weakest = FindWeakestAffordable()) {
        const GiftUpgradeInfo step = weakest->NextStep().value();
        AddStep(weakest->item, step);
        _plan.TotalCost += step.Cost;
        _plan.RemainingGold -= step.Cost;
        _plan.TotalValueDelta += step.ValueDelta;
    }
    _plan.HasAffordableUpgrade = !_plan.Steps.empty();

    if (!_plan.HasAffordableUpgrade) {
        // AddStep leaves the totals and the gold alone, so these previews count as spending
        // nothing.
        for (Candidate& candidate : _candidates)
            if (const auto preview = candidate.NextStep()) AddStep(candidate.item, *preview);
    }
    for (const Candidate& candidate : _candidates)
        if (candidate.item.UpgradeCount > 0) _plan.Items.push_back(candidate.item);
    std::ranges::sort(_plan.Items, {}, [](const auto& item) { return std::pair(item.StartValue, item.Id); });
    return std::move(_plan);
}

GiftBatchPlanner::Candidate* GiftBatchPlanner::FindWeakestAffordable() {
    const auto rank = [](const Candidate& one) { return std::pair(one.item.TargetValue, one.item.Id); };
    Candidate* weakest = nullptr;
    for (Candidate& candidate : _candidates) {
        const auto step = candidate.NextStep();
        // A gift that costs too much is passed over, not waited for, so a stronger but cheaper one
        // can still rise.
        if (!step || step->Cost > _plan.RemainingGold) continue;
        if (!weakest || rank(candidate) < rank(*weakest)) weakest = &candidate;
    }
    return weakest;
}

void GiftBatchPlanner::AddStep(GiftBatchUpgradeItemData& item, const GiftUpgradeInfo& step) {
    item.TargetGrade = step.NextGrade;
    item.TargetLevel = step.NextLevel;
    item.TargetValue = SaturatingAdd(item.TargetValue, step.ValueDelta);
    item.Cost += step.Cost;
    ++item.UpgradeCount;
    _plan.Steps.push_back({item.Id, step.Cost});
}

}  // namespace keepsake
