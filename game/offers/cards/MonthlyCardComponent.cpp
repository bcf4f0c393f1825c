/*
 * Keeps a player's card time up to date and settles purchases and daily claims against it. Init
 * loads the catalog and subscribes to the store and the clock. CreateViewData, ShouldOpenOnHome
 * and HasRedDot first run RefreshByCurrentUtcDay, which takes off the UTC dates that have passed,
 * and only then read the balance. The balance lives in the settings, reached through a ledger made
 * anew where it is needed, so the component itself holds just the catalog. A purchase goes from
 * Buy to the store and comes back through OnIapSuccess, which adds the days and grants the instant
 * rewards.
 */
#include "game/offers/cards/MonthlyCardComponent.h"

#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/OfferEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/cards/MonthlyCardLedger.h"
#include "game/offers/common/OfferOrders.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

using namespace Constant::AnalyticsParamValue;
using Constant::MonthlyCard::DaySeconds;

constexpr int MonthlyCardPurchaseRewardSceneId = 1;
constexpr int MonthlyCardDailyRewardSceneId = 1;

MonthlyCardLedger Ledger() {
    return MonthlyCardLedger(*GameEntry::Setting);
}

DateTime NetTime() {
    return GameEntry::Time->CurrentTime();
}

// While the clock is not on network time this asks for it and gives nothing, so the caller has to
// try again later. OnTimeChanged does so when the clock reports a change.
std::optional<DateTime> TryGetCurrentUtcTime() {
    if (GameEntry::Time->IsNetTime()) return NetTime().ToUtc();
    GameEntry::Time->GetNetworkTime();
    return std::nullopt;
}

DateTime GetCurrentUtcTimeOrThrow(const char* complaint = MonthlyCardComponent::NetworkTimeUnavailableMessage) {
    if (const std::optional<DateTime> utcNow = TryGetCurrentUtcTime()) return *utcNow;
    throw MonthlyCardError(complaint);
}

void FireChangedEvent() {
    GameEntry::Event->Fire(MonthlyCardChangedEventArgs{});
}

// With no stored date there is nothing to count from, so today becomes the starting point and the
// balance is left whole.
void StartCountingDays(DateTime utcNow) {
    Ledger().SetLastRefreshDate(utcNow);
    GameEntry::Setting->Save();
    CorvaneDebug::LogD(
        "MonthlyCard refresh init date: utcNow={0:O}, netTime={1:O}, writeLastRefreshDate={2:yyyyMMdd}, "
        "remainingSeconds={3}, effectiveDays={4}",
        utcNow, NetTime(), utcNow, Ledger().RemainingSeconds(), Ledger().RemainingDays());
}

// Counts calendar dates, not spans of 24 hours: from 23:59 to 00:01 on the next date is one day.
// The caller stores the new date and then saves, so that the deduction and the date are saved
// together and the same days are not taken off again.
void DeductDays(DateTime lastDate, DateTime utcNow) {
    MonthlyCardLedger ledger = Ledger();
    const int passedDays = (utcNow.Date() - lastDate).Days();
    const int64_t before = ledger.RemainingSeconds();
    if (before > 0) ledger.SetRemainingSeconds(before - int64_t{passedDays} * DaySeconds);
    CorvaneDebug::LogD(
        "MonthlyCard refresh deduct: utcNow={0:O}, netTime={1:O}, lastRefreshDate={2:yyyyMMdd}, "
        "currentUtcDate={3:yyyyMMdd}, passedDays={4}, beforeSeconds={5}, afterSeconds={6}, beforeDays={7}, "
        "afterDays={8}",
        utcNow, NetTime(), lastDate, utcNow, passedDays, before, ledger.RemainingSeconds(),
        MonthlyCardLedger::GetEffectiveRemainingDays(before), ledger.RemainingDays());
}

// Expects RefreshByCurrentUtcDay to have run, since this stamps today's date. With 10 days left, 4
// passed and 30 bought, the refresh gives 6 and the sum is 36; without it the sum would be 40 and
// the 4 days would never come off. Saving is left to the caller.
void AddDays(const MonthlyCardConfigData& card, DateTime utcNow) {
    MonthlyCardLedger ledger = Ledger();
    const int64_t before = ledger.RemainingSeconds();
    CorvaneDebug::LogD(
        "MonthlyCard purchase after refresh: payId={0}, lastRefreshDate={1:yyyyMMdd}, remainingSeconds={2}, "
        "effectiveDays={3}",
        card.PayId, ledger.LastRefreshDate().value_or(DateTime()), before, ledger.RemainingDays());

    // Adding only what still fits keeps the sum from overflowing; a balance close to the limit
    // stops there.
    const int64_t room = std::numeric_limits<int64_t>::max() - before;
    ledger.SetRemainingSeconds(before + std::min(card.DurationSeconds(), room));
    ledger.SetLastRefreshDate(utcNow);
    CorvaneDebug::LogD(
        "MonthlyCard purchase write: payId={0}, beforeAddSeconds={1}, addSeconds={2}, finalSeconds={3}, finalDays={4}, "
        "writeLastRefreshDate={5:yyyyMMdd}",
        card.PayId, before, card.DurationSeconds(), ledger.RemainingSeconds(), ledger.RemainingDays(), utcNow);

    if (ledger.TryUpgradeToLifetimeByRemainingDays()) {
        CorvaneDebug::LogD("MonthlyCard upgrade lifetime by purchase: payId={0}, finalSeconds={1}, finalDays={2}",
                           card.PayId, ledger.RemainingSeconds(), ledger.RemainingDays());
    }
}

}  // namespace

KEEPSAKE_SCRIPT(MonthlyCardComponent);

void MonthlyCardComponent::Init() {
    // Cleared first, so that an Init that throws leaves IsInitialized false rather than an old
    // catalog in use.
    _catalog.reset();
    const auto* table = GameEntry::DataTable->FindTable<CorvaneMonthlyCardInfo>();
    if (!table)
        throw MonthlyCardError("MonthlyCardInfo data table is not loaded; monthly card module initialization failed.");
    _catalog.emplace(table->Rows());

    EventComponent& events = *GameEntry::Event;
    // Drops the subscriptions of an earlier Init, so that a repeated one does not leave a purchase
    // to be handled twice.
    events.UnsubscribeAll(this);
    events.Subscribe(this, &MonthlyCardComponent::OnIapSuccess);
    events.Subscribe<TimeChangedEventArgs>(this, &MonthlyCardComponent::OnTimeChanged);
    RefreshByCurrentUtcDay();
}

const MonthlyCardCatalog& MonthlyCardComponent::Catalog() const {
    if (!_catalog) throw MonthlyCardError("Monthly card configuration is not initialized");
    return *_catalog;
}

// Repeated calls on one date deduct nothing more, as only a later date than the stored one counts.
// It fires no event itself: MonthlyCardContentView answers the changed event by calling
// CreateViewData, which comes back here, so firing would go round without end.
std::optional<DateTime> MonthlyCardComponent::RefreshByCurrentUtcDay() {
    const std::optional<DateTime> utcNow = TryGetCurrentUtcTime();
    if (!utcNow) return std::nullopt;

    MonthlyCardLedger ledger = Ledger();
    const std::optional<DateTime> lastDate = ledger.LastRefreshDate();
    if (!lastDate) {
        StartCountingDays(*utcNow);
        return utcNow;
    }
    // When the clock has moved back the stored date stays, so that no day is deducted twice.
    if (utcNow->Date() > *lastDate) {
        // The stored date moves on for a lifetime card too, though nothing is deducted.
        if (!ledger.IsLifetime()) DeductDays(*lastDate, *utcNow);
        ledger.SetLastRefreshDate(*utcNow);
        GameEntry::Setting->Save();
    }
    ledger.TryUpgradeToLifetimeByRemainingDays();
    return utcNow;
}

void MonthlyCardComponent::OnTimeChanged() {
    if (!IsInitialized() || !GameEntry::Time->IsNetTime()) return;
    RefreshByCurrentUtcDay();
    FireChangedEvent();
}

// The refresh comes before the IsActive test, so a card that ran out overnight counts as none.
bool MonthlyCardComponent::ShouldOpenOnHome() {
    return IsInitialized() && RefreshByCurrentUtcDay() && !Ledger().IsActive();
}

bool MonthlyCardComponent::HasRedDot() {
    if (!IsInitialized()) return false;
    const std::optional<DateTime> utcNow = RefreshByCurrentUtcDay();
    return utcNow && Ledger().IsActive() && !Ledger().HasClaimedToday(*utcNow);
}

// Refreshes before reading the ledger, so the balance is today's. Without network time the stored
// balance is still shown, while the claim flags keep their false defaults.
MonthlyCardViewData MonthlyCardComponent::CreateViewData() {
    const MonthlyCardCatalog& catalog = Catalog();
    const std::optional<DateTime> utcNow = RefreshByCurrentUtcDay();
    const MonthlyCardLedger ledger = Ledger();

    MonthlyCardViewData data;
    data.IsTimeReady = utcNow.has_value();
    data.IsActive = ledger.IsActive();
    data.IsLifetime = ledger.IsLifetime();
    data.CanBuy = !data.IsLifetime;
    data.RemainingDays = data.IsLifetime ? 0 : ledger.RemainingDays();
    data.RemainingSeconds = ledger.RemainingSeconds();
    data.Multiplier = ledger.Multiplier();
    data.DailyRewards = catalog.BuildDailyRewardList(data.Multiplier);
    for (const MonthlyCardConfigData& card : catalog.Cards()) data.CardItems.push_back({data.CanBuy, card});

    if (utcNow) {
        data.HasClaimedToday = ledger.HasClaimedToday(*utcNow);
        data.ClaimCdRemainingSeconds = ledger.GetClaimCooldownRemainingSeconds(*utcNow);
        data.HasRedDot = data.IsActive && !data.HasClaimedToday;
        // With 30 seconds of cooldown left the red dot shows, but the claim has to wait.
        data.CanClaimToday = data.HasRedDot && data.ClaimCdRemainingSeconds == 0;
    } else {
        data.ErrorMessage = NetworkTimeUnavailableMessage;
    }
    return data;
}

// Refusals come back as results with a reason, tested in the order inactive, already claimed,
// cooling down. A missing catalog or network time throws instead.
MonthlyCardClaimResult MonthlyCardComponent::ClaimDaily() {
    using enum MonthlyCardClaimResultType;
    const MonthlyCardCatalog& catalog = Catalog();
    const DateTime utcNow = GetCurrentUtcTimeOrThrow();
    RefreshByCurrentUtcDay();

    MonthlyCardLedger ledger = Ledger();
    if (!ledger.IsActive()) return {NotActive, "card state faild"};
    if (ledger.HasClaimedToday(utcNow)) return {AlreadyClaimed, "today is get"};
    if (const int wait = ledger.GetClaimCooldownRemainingSeconds(utcNow); wait > 0)
        return {InCooldown, Format("wait {0} s to try", wait)};

    const OfferRewards rewards = catalog.BuildDailyRewardList(ledger.Multiplier());
    // Recorded before the grant, so whatever asks during the grant already finds today claimed.
    ledger.RecordClaim(utcNow);
    GrantRewards(rewards, {.scene = MonthlyCardDailyRewardSceneId, .getType = GetType_VipDailyReward});
    GameEntry::Setting->Save();
    FireChangedEvent();
    return {.Multiplier = ledger.Multiplier(), .Rewards = rewards};
}

void MonthlyCardComponent::Buy(int payId) {
    const MonthlyCardCatalog& catalog = Catalog();
    // Called only for its throw. The settlement needs network time as well, so a sale is not begun
    // without it.
    GetCurrentUtcTimeOrThrow();
    if (Ledger().IsLifetime()) throw MonthlyCardError("Lifetime card is already active");
    // ByPayId throws for an unknown id before the store is asked for payment.
    PayForOffer(catalog.ByPayId(payId).PayId, IAPType::MonthlyCard);
}

void MonthlyCardComponent::OnIapSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::MonthlyCard) HandlePurchaseSuccess(purchase.shopID);
}

void MonthlyCardComponent::HandlePurchaseSuccess(int payId) {
    const MonthlyCardCatalog& catalog = Catalog();
    const DateTime utcNow =
        GetCurrentUtcTimeOrThrow("Monthly card purchase settlement failed: network time is unavailable.");
    const MonthlyCardConfigData& card = catalog.ByPayId(payId);
    const MonthlyCardLedger ledger = Ledger();
    CorvaneDebug::LogD(
        "MonthlyCard purchase start: payId={0}, durationDays={1}, durationSeconds={2}, utcNow={3:O}, netTime={4:O}, "
        "lastRefreshDate={5:yyyyMMdd}, remainingSeconds={6}, effectiveDays={7}, isLifetime={8}",
        payId, card.DurationDays, card.DurationSeconds(), utcNow, NetTime(),
        ledger.LastRefreshDate().value_or(DateTime()), ledger.RemainingSeconds(), ledger.RemainingDays(),
        ledger.IsLifetime());

    if (ledger.IsLifetime()) {
        CorvaneDebug::LogD("MonthlyCard purchase ignored: already lifetime, payId={0}, remainingSeconds={1}", payId,
                           ledger.RemainingSeconds());
        return FireChangedEvent();
    }

    RefreshByCurrentUtcDay();
    AddDays(card, utcNow);
    GrantRewards(card.InstantRewards,
                 {.scene = MonthlyCardPurchaseRewardSceneId, .shopId = payId, .getType = GetType_Purchase});
    GameEntry::Setting->Save();
    FireChangedEvent();
    // Shown last, after the purchase has been saved and announced.
    ShowRewards(card.InstantRewards);
}

}  // namespace keepsake
