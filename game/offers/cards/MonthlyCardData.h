#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/Constant.h"
#include "game/data/enums/OfferEnums.h"
#include "game/offers/common/OfferRewards.h"

// The records of the monthly cards.
namespace keepsake {

class MonthlyCardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One card on sale.
struct MonthlyCardConfigData {
    int Id = 0;
    int PayId = 0;
    int DurationDays = 0;
    /// Given once for each purchase.
    OfferRewards InstantRewards;
    /// Before the multiplier. Claims pay only the first card's.
    OfferRewards DailyRewards;
    /// Added to a claim while the time left is in this card's tier. May be empty.
    OfferRewards SpecialRewards;
    int RewardPower = 0;

    int64_t DurationSeconds() const { return int64_t{DurationDays} * Constant::MonthlyCard::DaySeconds; }
};

struct MonthlyCardClaimResult {
    MonthlyCardClaimResultType ResultType = MonthlyCardClaimResultType::Success;
    std::string ErrorMessage = {};
    int Multiplier = 0;
    OfferRewards Rewards = {};

    bool IsSuccess() const { return ResultType == MonthlyCardClaimResultType::Success; }
};

struct MonthlyCardCardViewData {
    bool CanBuy = false;
    MonthlyCardConfigData ConfigData;
};

/// All that the screens show. Without network time nothing can be claimed.
struct MonthlyCardViewData {
    bool IsTimeReady = false;
    bool IsActive = false;
    bool IsLifetime = false;
    bool HasClaimedToday = false;
    bool CanClaimToday = false;
    bool HasRedDot = false;
    bool CanBuy = false;
    /// 0 for a lifetime card.
    int RemainingDays = 0;
    int64_t RemainingSeconds = 0;
    int Multiplier = 0;
    int ClaimCdRemainingSeconds = 0;
    std::string ErrorMessage;
    std::vector<MonthlyCardCardViewData> CardItems;
    OfferRewards DailyRewards;
};

/// The argument of the rules form.
struct MonthCardRuleViewData {
    MonthCardRuleType RuleType = MonthCardRuleType::Month;
};

}  // namespace keepsake
