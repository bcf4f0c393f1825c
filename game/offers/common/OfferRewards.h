#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/data/Constant.h"
#include "game/data/enums/EconomyEnums.h"

// What an offer gives: read from a row, granted, and shown.
namespace keepsake {

struct OfferReward {
    RewardType type = RewardType::None;
    /// Of a gift or a girl, its id.
    int count = 0;

    bool CountIsId() const { return type == RewardType::Gift || type == RewardType::Girl; }
    bool operator==(const OfferReward&) const = default;
};

using OfferRewards = std::vector<OfferReward>;

/// What the reports say of a grant.
struct RewardSource {
    int scene = 0;
    int shopId = 0;
    int getType = -1;
    std::string eventId = "0";
};

/// Pairs a row's two arrays, as far as the shorter goes: for showing.
OfferRewards PairRewards(const std::vector<int>& types, const std::vector<int>& counts);
/// The same for selling and granting: none, and an error line that names `owner`, when they differ in length.
std::optional<OfferRewards> CheckedRewards(const std::vector<int>& types, const std::vector<int>& counts,
                                           std::string_view owner);

/// A gift cannot be had twice, so a pack pays these gems for one that the player has.
inline constexpr OfferReward GemsForOwnedGift{RewardType::Gem, Constant::Shop::HaveGiftToGemNum};
bool IsOwnedGift(OfferReward reward);

void GrantReward(OfferReward reward, const RewardSource& source);
void GrantRewards(const OfferRewards& rewards, const RewardSource& source);
/// Grants the reward, or gems for an owned gift. Gives what the reward form should show for it.
OfferReward GrantRewardOrGems(OfferReward reward, const RewardSource& source);

/// Opens the reward form, which only displays.
void ShowRewards(const OfferRewards& rewards, Callback<> onConfirm = {});

}  // namespace keepsake
