/*
 * Checks the rewards and offers that the shop, cards, chains, sign-in, videos and three-day pack
 * promise. CheckOfferRules first puts every reward list from AllRewards through the same test,
 * then gives each kind of offer its own checks. Those mostly hold the tables to the fixed ids,
 * days and slot counts set out here, so a change to one of these numbers must go together with the
 * tables.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/tables/Rewards.h"
#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/Constant.h"

namespace keepsake::bake {
namespace {

constexpr size_t InstantSlots = 3;
constexpr size_t DailySlots = 5;
constexpr size_t ThreeDaySlots = 3;
constexpr int PackDays = 3;
constexpr int SignInDays = 7;

void CheckRewards(const Rewards& rewards) {
    // The range test relies on the reward kinds being numbered without gaps from Gold to GoldKey.
    const auto isKind = [](int kind) {
        return kind >= static_cast<int>(RewardType::Gold) && kind <= static_cast<int>(RewardType::GoldKey);
    };
    rewards.line.Require(rewards.kinds.size() == rewards.counts.size(), "there must be one count for each reward kind");
    rewards.line.Require(std::ranges::all_of(rewards.kinds, isKind), "a reward kind must be 1 to 14");
    rewards.line.Require(std::ranges::min(rewards.counts) > 0, "a reward count must be above 0");
    // AllRewards sets allowsCoupon for weekly video rows of cycle 0 and leaves it false for the
    // other lists.
    rewards.line.Require(rewards.allowsCoupon || !Holds(rewards.kinds, RewardType::Coupon),
                         "a coupon can only be given in the first week of the video ladder");
}

void CheckCards(const SourceTable<CorvaneMonthlyCardInfo>& cards) {
    using namespace Constant::IAP;
    using namespace Constant::MonthlyCard;
    // Pairs of product id and days, compared as a whole below: a missing, extra, swapped or
    // altered card all fail the one check.
    const std::vector<std::pair<int, int>> expected = {{MonthlyCardSilverShopId, MultiplierTwoBoundaryDays},
                                                       {MonthlyCardGoldShopId, MultiplierThreeBoundaryDays},
                                                       {MonthlyCardSupremeShopId, LifetimeBoundaryDays}};
    std::vector<std::pair<int, int>> found;
    for (const auto& card : cards) {
        found.emplace_back(card.ShopId, card.DurationDays);
        // Every card pays the first row's daily rewards; its own special ones merge into them by kind.
        std::set<int> lines(card.SpecialItemIds.begin(), card.SpecialItemIds.end());
        // The set counts a kind once however often it appears. Daily kinds 1, 2, 3 with special
        // kinds 3, 4, 5 make five lines and fit; a special 6 as well would make a sixth and fail.
        lines.insert(cards.begin()->DailyItemIds.begin(), cards.begin()->DailyItemIds.end());
        card.Require(card.InstantItemIds.size() <= InstantSlots && lines.size() <= DailySlots,
                     fmt::format("a card shows at most {} instant and {} daily rewards", InstantSlots, DailySlots));
    }
    cards.Require(found == expected, "the cards must be 77, 78 and 79 in that order, of 30, 90 and 360 days");
}

// Collects the chain ids and the products used by all steps, since both rules span the whole
// table.
void CheckChains(const SourceTable<CorvaneLinkInfo>& steps, const SourceTable<CorvaneShopInfo>& products) {
    std::set<int> chains;
    std::set<int> sold;
    for (const auto& step : steps) {
        chains.insert(step.LinkID);
        step.Require(!Holds({step.RewardType.begin() + 1, step.RewardType.end()}, RewardType::Gift),
                     "a gift must be its step's first reward");
        // A ShopID of 0 marks a step that is not paid for, and any number of steps may have it.
        if (step.ShopID > 0) {
            // The product is looked up first and then entered in the set; insert reports false
            // when an earlier step already took it, so two steps cannot share one purchase.
            step.Require(products.Find(step.ShopID) && sold.insert(step.ShopID).second,
                         "a paid step needs a product of its own in ShopInfo");
        }
    }
    steps.Require(chains == std::set{1, 2, 3}, "the chains must be 1, 2 and 3");
}

void CheckSignIn(const TableSources& tables) {
    // The sign-in table is held to a row for each of the seven days, while the milestones may be
    // any number above zero.
    tables.Get<CorvaneSignInfo>().RequireIdsFromOne(SignInDays);
    const auto& milestones = tables.Get<CorvaneSignTotalInfo>();
    milestones.Require(milestones.Count() > 0, "there must be a milestone");
    for (const auto& milestone : milestones) milestone.Require(milestone.TotalDays > 0, "TotalDays must be above 0");
}

void CheckVideoLadders(const TableSources& tables) {
    const auto& daily = tables.Get<CorvaneAdDailyRewardInfo>();
    // Any length will do, but the table is asked for at least one step, even when it is empty.
    daily.RequireIdsFromOne(std::max(daily.Count(), 1));
    // The guard covers a table without id 1, which the line above is there to report.
    if (const auto* first = daily.Find(1)) first->Require(first->ClaimType == 0, "the first step must be free");

    const auto& weekly = tables.Get<CorvaneAdWeeklyRewardInfo>();
    std::set<int> cycles;
    for (const auto& milestone : weekly) cycles.insert(milestone.CycleType);
    // Comparing whole sets catches both a cycle without milestones and a cycle type other than 0
    // and 1.
    weekly.Require(cycles == std::set{0, 1}, "the cycle types must be 0 and 1, each with a milestone");
}

void CheckThreeDayPack(const SourceTable<CorvaneThreeDayPackRewardInfo>& days) {
    days.RequireIdsFromOne(PackDays);
    for (const auto& day : days) {
        // The ids are already held to 1 to 3, so equality with Id also fixes the days and rules
        // out repeats.
        day.Require(day.Day == day.Id, "the days must be 1, 2 and 3");
        day.Require(day.RewardType.size() <= ThreeDaySlots, fmt::format("a day shows {} rewards", ThreeDaySlots));
    }
}

}  // namespace

void CheckOfferRules(const TableSources& tables) {
    // Runs over every table at once, so the checks below need not look at kinds and counts again.
    for (const Rewards& rewards : AllRewards(tables)) CheckRewards(rewards);
    CheckCards(tables.Get<CorvaneMonthlyCardInfo>());
    CheckChains(tables.Get<CorvaneLinkInfo>(), tables.Get<CorvaneShopInfo>());
    CheckSignIn(tables);
    CheckVideoLadders(tables);
    CheckThreeDayPack(tables.Get<CorvaneThreeDayPackRewardInfo>());
}

}  // namespace keepsake::bake
