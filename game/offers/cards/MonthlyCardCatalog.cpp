/*
 * Turns the monthly card table into checked records and works out from them what a claim pays and
 * what the rules form shows. The constructor refuses bad rows and makes sure that the shop ids the
 * tiers point to are present, so later lookups can count on a list that is not empty. After that
 * the list does not change, and the reward lists built from it are copies.
 */
#include "game/offers/cards/MonthlyCardCatalog.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "game/data/rows/OfferRows.h"

namespace keepsake {

namespace {

using namespace Constant::IAP;
using namespace Constant::MonthlyCard;

/// Empty unless the two arrays pair up and every number is positive.
OfferRewards ValidRewardGroup(const std::vector<int>& itemIds, const std::vector<int>& counts) {
    // Zero counts as bad, like a negative number. One bad entry empties the whole group rather
    // than being skipped: items {5, 7} with counts {10, 0} give no rewards.
    const auto isPositive = [](int number) { return number > 0; };
    const bool isValid = itemIds.size() == counts.size() && std::ranges::all_of(itemIds, isPositive) &&
                         std::ranges::all_of(counts, isPositive);
    return isValid ? PairRewards(itemIds, counts) : OfferRewards();
}

MonthlyCardConfigData ReadCard(const CorvaneMonthlyCardInfo& row) {
    MonthlyCardConfigData card{.Id = row.Id,
                               .PayId = row.ShopId,
                               .DurationDays = row.DurationDays,
                               .InstantRewards = ValidRewardGroup(row.InstantItemIds, row.InstantCounts),
                               .DailyRewards = ValidRewardGroup(row.DailyItemIds, row.DailyCounts),
                               .SpecialRewards = ValidRewardGroup(row.SpecialItemIds, row.SpecialCounts),
                               .RewardPower = row.RewardPower};
    const auto require = [&](bool holds, std::string_view complaint) {
        if (!holds) throw MonthlyCardError(Format(complaint, row.Id));
    };
    require(card.PayId > 0 && card.DurationDays > 0,
            "Invalid MonthlyCardInfo configuration, Id={0}: invalid PayId or DurationDays.");
    // An empty group means that the table gave none or that ValidRewardGroup turned it down.
    // Special rewards are not checked, since a card may go without them.
    require(!card.InstantRewards.empty(), "Invalid MonthlyCardInfo instant purchase reward configuration, Id={0}.");
    require(!card.DailyRewards.empty(), "Invalid MonthlyCardInfo daily reward configuration, Id={0}.");
    return card;
}

// Takes its list by value, so the catalog's own records keep their counts. A product too large for
// the type stops at the limit instead of wrapping.
OfferRewards Multiplied(OfferRewards rewards, int multiplier) {
    for (OfferReward& reward : rewards) reward.count = SaturatingMultiply(reward.count, multiplier);
    return rewards;
}

void AddOrMerge(OfferRewards& rewards, OfferReward added) {
    const auto same = std::ranges::find(rewards, added.type, &OfferReward::type);
    if (same == rewards.end())
        rewards.push_back(added);
    else
        same->count = SaturatingAdd(same->count, added.count);
}

int PayIdOfTier(int multiplier) {
    if (multiplier >= MultiplierLifetime) return MonthlyCardSupremeShopId;
    return multiplier == MultiplierThree ? MonthlyCardGoldShopId : MonthlyCardSilverShopId;
}

}  // namespace

MonthlyCardCatalog::MonthlyCardCatalog(const std::vector<CorvaneMonthlyCardInfo>& rows) {
    for (const CorvaneMonthlyCardInfo& row : rows) {
        MonthlyCardConfigData card = ReadCard(row);
        // Checked before the push, so the search sees only earlier cards and not this one.
        if (Find(card.PayId)) throw MonthlyCardError(Format("Duplicate MonthlyCardInfo PayId, PayId={0}.", card.PayId));
        _configList.push_back(std::move(card));
    }
    // Called only for its throw. It also ensures that the list is not empty, on which front() in
    // BuildDailyRewardList relies.
    for (const int required : {MonthlyCardSilverShopId, MonthlyCardGoldShopId, MonthlyCardSupremeShopId})
        ByPayId(required);
}

const MonthlyCardConfigData* MonthlyCardCatalog::Find(int payId) const {
    const auto card = std::ranges::find(_configList, payId, &MonthlyCardConfigData::PayId);
    return card == _configList.end() ? nullptr : &*card;
}

const MonthlyCardConfigData& MonthlyCardCatalog::ByPayId(int payId) const {
    if (const MonthlyCardConfigData* card = Find(payId)) return *card;
    throw MonthlyCardError(Format("Monthly card product configuration not found, PayId={0}.", payId));
}

// Special items are added after the multiplication. With a multiplier of 3, a daily 10 and a
// special 5 of the same type give 10 * 3 + 5 = 35 in one entry.
OfferRewards MonthlyCardCatalog::BuildDailyRewardList(int multiplier) const {
    OfferRewards rewards = Multiplied(_configList.front().DailyRewards, multiplier);
    if (multiplier < MultiplierTwo) return rewards;
    for (const OfferReward& special : ByPayId(PayIdOfTier(multiplier)).SpecialRewards) AddOrMerge(rewards, special);
    return rewards;
}

// The enum's value serves as a row position, so the table's order must follow MonthCardRuleType. A
// negative value becomes a huge size_t and fails the same range check.
const MonthlyCardConfigData& MonthlyCardCatalog::GetRuleConfigData(MonthCardRuleType ruleType) const {
    const auto position = static_cast<size_t>(ruleType);
    if (position >= _configList.size())
        throw MonthlyCardError(Format("Invalid monthly card rule type, RuleType={0}.", ruleType));
    return _configList[position];
}

int MonthlyCardCatalog::GetRuleMultiplier(MonthCardRuleType ruleType) {
    switch (ruleType) {
        case MonthCardRuleType::Season: return MultiplierThree;
        case MonthCardRuleType::Lifetime: return MultiplierLifetime;
        default: return MultiplierTwo;
    }
}

OfferRewards MonthlyCardCatalog::BuildRuleDailyRewards(MonthCardRuleType ruleType) const {
    return Multiplied(GetRuleConfigData(ruleType).DailyRewards, GetRuleMultiplier(ruleType));
}

OfferRewards MonthlyCardCatalog::BuildRuleSpecialRewards(MonthCardRuleType ruleType) const {
    const OfferRewards& special = GetRuleConfigData(ruleType).SpecialRewards;
    if (special.empty()) throw MonthlyCardError("Invalid monthly card rule daily extra reward configuration");
    return special;
}

OfferRewards MonthlyCardCatalog::BuildRuleInstantRewards(MonthCardRuleType ruleType) const {
    return GetRuleConfigData(ruleType).InstantRewards;
}

}  // namespace keepsake
