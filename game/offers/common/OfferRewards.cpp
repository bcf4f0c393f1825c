/*
 * Turns a row's type and count arrays into rewards, grants them through the reward component and
 * splits them into arrays again for the reward form. Granting and showing are separate steps, so a
 * caller has to do both.
 */
#include "game/offers/common/OfferRewards.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"

namespace keepsake {

OfferRewards PairRewards(const std::vector<int>& types, const std::vector<int>& counts) {
    OfferRewards rewards;
    // Types of length 3 with counts of length 2 give two rewards; the third type is dropped.
    for (size_t i = 0; i < types.size() && i < counts.size(); ++i)
        rewards.push_back({static_cast<RewardType>(types[i]), counts[i]});
    return rewards;
}

std::optional<OfferRewards> CheckedRewards(const std::vector<int>& types, const std::vector<int>& counts,
                                           std::string_view owner) {
    if (types.size() == counts.size()) return PairRewards(types, counts);
    Log::Error(Format("{0}: reward type and count lengths do not match", owner));
    return std::nullopt;
}

// For a gift the count is its id, so the type has to be tested before the count is used as one.
bool IsOwnedGift(OfferReward reward) {
    return reward.type == RewardType::Gift && GameEntry::Gift->GetGiftIsUnLock(reward.count);
}

void GrantReward(OfferReward reward, const RewardSource& source) {
    GameEntry::Reward->Get(reward.type, reward.count, source.scene, source.shopId, source.getType, source.eventId);
}

void GrantRewards(const OfferRewards& rewards, const RewardSource& source) {
    for (const OfferReward& reward : rewards) GrantReward(reward, source);
}

OfferReward GrantRewardOrGems(OfferReward reward, const RewardSource& source) {
    const bool isOwned = IsOwnedGift(reward);
    GrantReward(isOwned ? GemsForOwnedGift : reward, source);
    // What is granted and what is shown differ here: an owned gift 7 pays GemsForOwnedGift, but
    // comes back as GiftToGem with 7, so the form still knows which gift it was.
    return isOwned ? OfferReward{RewardType::GiftToGem, reward.count} : reward;
}

void ShowRewards(const OfferRewards& rewards, Callback<> onConfirm) {
    std::vector<int> types, counts;
    for (const auto& [type, count] : rewards) {
        types.push_back(static_cast<int>(type));
        counts.push_back(count);
    }
    GameEntry::Reward->ShowRewardView(std::move(types), std::move(counts), std::move(onConfirm));
}

}  // namespace keepsake
