/*
 * Gathers the reward columns of the many tables into one list, so that the gift and offer rules
 * can treat them alike. Each entry points at its row and columns and adds what the place allows:
 * which source a gift must have, and whether a coupon may appear. The entries hold references, so
 * the tables must outlive the list.
 */
#include "bake/tables/Rewards.h"

#include "bake/tables/TableSources.h"
#include "game/data/Constant.h"

namespace keepsake::bake {
namespace {

// Tells which From a gift sold by this product must have, or nothing when the product may not
// contain one.
std::optional<GiftUnlockType> GiftSourceOfProduct(int id) {
    using namespace Constant::IAP;
    if (id == NoviceGiftPID) return GiftUnlockType::NoviceGift;
    // Counts on the four daily packs having consecutive ids.
    if (id >= DailyPack1 && id <= DailyPack4) return GiftUnlockType::DailyPack;
    if (std::ranges::count(FiveDayPackShopIds, id) > 0) return GiftUnlockType::FiveDayPack;
    return std::nullopt;  // Among them all that take coupons, which would multiply a gift's id.
}

}  // namespace

std::vector<Rewards> AllRewards(const TableSources& tables) {
    std::vector<Rewards> all;
    for (const auto& row : tables.Get<CorvaneShopInfo>()) {
        // A lone 0 in both columns marks a row without rewards of its own. It is left out, as 0
        // would fail the checks on kinds and counts.
        const bool isFilledElsewhere = row.RewardType == std::vector{0} && row.RewardNum == std::vector{0};
        if (!isFilledElsewhere) all.push_back({row, row.RewardType, row.RewardNum, GiftSourceOfProduct(row.Id)});
    }
    for (const auto& row : tables.Get<CorvaneMonthlyCardInfo>()) {
        // Among a card's three lists only the instant one of the lifetime card may hold a gift.
        const bool isLifetime = row.ShopId == Constant::IAP::MonthlyCardSupremeShopId;
        all.push_back({row, row.InstantItemIds, row.InstantCounts,
                       isLifetime ? std::optional(GiftUnlockType::LifetimeSub) : std::nullopt});
        all.push_back({row, row.DailyItemIds, row.DailyCounts});
        all.push_back({row, row.SpecialItemIds, row.SpecialCounts});
    }
    for (const auto& row : tables.Get<CorvaneLinkInfo>())
        all.push_back({row, row.RewardType, row.RewardNum, GiftUnlockType::LinkPack});
    for (const auto& row : tables.Get<CorvaneSignInfo>())
        all.push_back({row, row.Item, row.Number, GiftUnlockType::Signin});
    for (const auto& row : tables.Get<CorvaneSignTotalInfo>())
        all.push_back({row, row.Item, row.Number, GiftUnlockType::Signin});
    for (const auto& row : tables.Get<CorvaneAdDailyRewardInfo>()) all.push_back({row, row.Item, row.Number});
    // Cycle 0 is the first week, the one place where a coupon is let through.
    for (const auto& row : tables.Get<CorvaneAdWeeklyRewardInfo>())
        all.push_back({row, row.Item, row.Number, std::nullopt, row.CycleType == 0});
    for (const auto& row : tables.Get<CorvaneThreeDayPackRewardInfo>())
        all.push_back({row, row.RewardType, row.RewardNum});
    return all;
}

}  // namespace keepsake::bake
