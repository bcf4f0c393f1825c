/*
 * Spends gold greedily: each pass compares the next step of every unlocked gift, buys the best one
 * and looks again, since both the gold and that gift's next step have changed. The steps bought
 * are then merged into one record for each gift.
 */
#include "tools/autoplay/GiftUpgrades.h"

#include <algorithm>

#include "game/data/events/CurrencyEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

std::optional<GiftBatchUpgradeStep> FindBestStep() {
    const int gold = GameEntry::Currency->Get(CurrencyType::Gold);
    std::optional<GiftBatchUpgradeStep> best;
    float bestScore = 0;
    for (const GiftData* gift : GameEntry::Gift->GetUnlockGifts()) {
        const auto step = GameEntry::Gift->TryGetNextUpgradeInfo(gift->Id);
        if (!step || step->Cost > gold) continue;
        // A gain of 30 for 20 gold scores 1.5 and beats 40 for 40. The floor of 1 keeps a free
        // step from dividing by zero.
        const float score = static_cast<float>(step->ValueDelta) / static_cast<float>(std::max(step->Cost, 1));
        // Starting from 0, this also rejects steps that add no value. On a tie the earlier gift
        // stays.
        if (score <= bestScore) continue;
        bestScore = score;
        best = {gift->Id, step->Cost};
    }
    return best;
}

std::optional<GiftUpgradeRecord> TryUpgradeBestGift() {
    const auto step = FindBestStep();
    if (!step) return std::nullopt;
    // Taken before the gold is, so the record shows the purse as it was. A failed payment ends the
    // spending.
    const GiftStanding before = GiftStanding::Of(step->GiftId);
    if (!GameEntry::Currency->Sub(CurrencyType::Gold, step->Cost)) return std::nullopt;
    GameEntry::Gift->UpgradeGift(step->GiftId, step->Cost);

    const GiftStanding after = GiftStanding::Of(step->GiftId);
    GameEntry::Event->Fire(MoneyPowerChangedEventArgs{after.displayPower - before.displayPower});
    return GiftUpgradeRecord{step->GiftId, step->Cost, before, after};
}

}  // namespace

GiftStanding GiftStanding::Of(int giftId) {
    const GiftComponent& gifts = *GameEntry::Gift;
    const GiftvalueData* table = gifts.GiftValueDic().Find(giftId);
    return {.gold = GameEntry::Currency->Get(CurrencyType::Gold),
            .grade = gifts.GetGiftGrade(giftId),
            .level = table ? table->UnlockLevelValue : 0,
            .value = gifts.GetGiftValue(giftId),
            .displayPower = gifts.GetAllGiftValue()};
}

std::vector<GiftUpgradeRecord> UpgradeAffordableGifts() {
    std::vector<GiftUpgradeRecord> records;
    while (const auto step = TryUpgradeBestGift()) {
        const auto record = std::ranges::find(records, step->giftId, &GiftUpgradeRecord::giftId);
        if (record == records.end()) {
            records.push_back(*step);
        } else {
            // Steps of 10 and 15 gold become one record of 25, with before from the first step and
            // after from the last.
            record->cost += step->cost;
            record->after = step->after;
        }
    }
    return records;
}

}  // namespace keepsake
