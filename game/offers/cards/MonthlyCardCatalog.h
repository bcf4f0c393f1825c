#pragma once

#include <vector>

#include "game/offers/cards/MonthlyCardData.h"

namespace keepsake {

struct CorvaneMonthlyCardInfo;

/// The cards on sale, and what they pay. Whatever is amiss throws `MonthlyCardError`.
class MonthlyCardCatalog {
public:
    /// Checks every row, and that the silver, gold and platinum cards are all there.
    explicit MonthlyCardCatalog(const std::vector<CorvaneMonthlyCardInfo>& rows);

    /// In the table's order.
    const std::vector<MonthlyCardConfigData>& Cards() const { return _configList; }
    const MonthlyCardConfigData& ByPayId(int payId) const;

    /// One day's claim: the daily items times the multiplier, and once the special items of that multiplier's card.
    OfferRewards BuildDailyRewardList(int multiplier) const;

    // For the rules form.

    const MonthlyCardConfigData& GetRuleConfigData(MonthCardRuleType ruleType) const;
    static int GetRuleMultiplier(MonthCardRuleType ruleType);
    OfferRewards BuildRuleDailyRewards(MonthCardRuleType ruleType) const;
    OfferRewards BuildRuleSpecialRewards(MonthCardRuleType ruleType) const;
    OfferRewards BuildRuleInstantRewards(MonthCardRuleType ruleType) const;

private:
    const MonthlyCardConfigData* Find(int payId) const;

    std::vector<MonthlyCardConfigData> _configList;
};

}  // namespace keepsake
