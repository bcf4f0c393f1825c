#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/offers/cards/MonthlyCardCatalog.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// Sells days of card time, which run down by one at every UTC midnight, and pays a reward for each UTC day while some
/// are left. The more are left, the larger it is; a year's worth makes the card last for life.
///
/// Dates come from network time only. Without it the questions answer false and ask the clock for it, and `Buy` and
/// `ClaimDaily` throw `MonthlyCardError`, as everything does before `Init` and for a broken table. Changes are
/// announced, queued, as `MonthlyCardChangedEventArgs`.
class MonthlyCardComponent final : public Component {
public:
    static constexpr char NetworkTimeUnavailableMessage[] = "nettime need wait...";

    void Init();
    bool IsInitialized() const { return _catalog.has_value(); }
    const MonthlyCardCatalog& Catalog() const;

    MonthlyCardViewData CreateViewData();
    /// The cards are offered to a player who has none.
    bool ShouldOpenOnHome();
    /// Today's reward is waiting, if perhaps still in its cooldown.
    bool HasRedDot();

    /// The days and the instant rewards come when the store has been paid.
    void Buy(int payId);
    /// Grants the rewards; showing them is for the caller.
    MonthlyCardClaimResult ClaimDaily();

private:
    /// Deducts the days that have passed, and gives the time in UTC. None without network time.
    std::optional<DateTime> RefreshByCurrentUtcDay();
    void OnTimeChanged();
    void OnIapSuccess(const IAPSuccessEventArgs& purchase);
    void HandlePurchaseSuccess(int payId);

    std::optional<MonthlyCardCatalog> _catalog;
};

}  // namespace keepsake
