#include "game/store/prizes/OpenChest.h"

#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/StoreEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/DebugLogger.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/prizes/PrizeComponent.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {
namespace {

/// The reports tell the boxes apart by their price, and put bronze and silver keys together.
int ReportedBoxType(PrizeType chest, bool isFree) {
    constexpr int Free = 0, CommonKey = 2, GoldKey = 3;
    return isFree ? Free : chest == PrizeType::Gold ? GoldKey : CommonKey;
}

/// The chest's number is its source in the reports, and for gold and gems its scene too.
void Grant(PrizeType chest, PrizeReward reward) {
    const int source = static_cast<int>(chest);
    const bool hasScene =
        reward.type == RewardType::Gold || (reward.type == RewardType::Gem && chest != PrizeType::Bronze);
    GameEntry::Reward->Get(reward.type, reward.count, hasScene ? source : 0, 0, source, "0");
}

/// Gives what shows the bonus; empty when none is due.
Callback<> GrantBonus(PrizeType chest, int draws) {
    const std::optional<PrizeReward> bonus = GameEntry::Prize->SettlePrizeAccumulateReward(chest, draws);
    if (!bonus) return {};
    const int source = bonus->type == RewardType::Gold ? Constant::AnalyticsParamValue::GetType_PrizeAccumulate : -1;
    GameEntry::Reward->Get(bonus->type, bonus->count, 0, 0, source, "0");
    return Callback<>::Unowned([bonus] { GameEntry::Reward->ShowRewardView(bonus->type, bonus->count); });
}

}  // namespace

void OpenChest(PrizeType chest, int draws, bool isFree) {
    Callback<> showBonus = GrantBonus(chest, draws);
    std::vector<int> types, counts;
    for (int i = 0; i < draws; ++i) {
        // Each is granted before the next is drawn, which then knows of a gift just won.
        const PrizeReward reward = GameEntry::Prize->PrizeDraw(chest);
        Grant(chest, reward);
        types.push_back(static_cast<int>(reward.type));
        counts.push_back(reward.count);
        GameEntry::Analytics->OnShuShuPrizeClickEvent(Constant::AnalyticsID::PRIZECLICK, ReportedBoxType(chest, isFree),
                                                      types.back());
    }
    if (draws > 1) {
        DebugLogger::Log(types, "Current output rewardTypes");
        DebugLogger::Log(counts, "Current output rewardNums");
    }
    GameEntry::Reward->ShowRewardView(std::move(types), std::move(counts), std::move(showBonus));
    GameEntry::Event->Fire(ShopPrizeDrawEventArgs{});
}

}  // namespace keepsake
