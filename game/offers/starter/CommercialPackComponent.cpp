/*
 * Runs the two starter offers: it starts their hours, decides what is visible, open or claimable,
 * begins payments and delivers what was bought. Nearly all state lives in the settings, as start
 * times, flags and bit masks, so most queries are worked out afresh from there; `Period` joins a
 * stored start with the network time. Buying only begins a payment, and `OnIapSuccess` later
 * records the purchase. The three-day pack then pays through daily claims, while a five-day pack
 * pays at once. Claims and deliveries write their mark before granting, so a repeated call finds
 * it and stops.
 */
#include "game/offers/starter/CommercialPackComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/common/OfferOrders.h"
#include "game/offers/common/OfferRewards.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

namespace Key = Constant::Setting;
using Constant::AnalyticsParamValue::GetType_FiveDayPack;
using Constant::AnalyticsParamValue::GetType_ThreeDayPack;
using Constant::IAP::FiveDayPackShopIds;

// A pack's index is both its place in this list and its bit in the purchase mask.
// `DeliverFiveDayPack` also relies on the equal sizes to recognise an id that is not in the list.
static_assert(FiveDayPackShopIds.size() == CommercialPackComponent::FiveDayPackCount);

// The codes of the reports.
constexpr int PackScene = 1, GoldScene = 8;

// Bits 0 to 30, which leaves the sign bit of a 32-bit int alone.
constexpr int MaskBits = 31;

int Bit(int index) {
    // An index out of range gives an empty mask, so `HasBit` answers false and `SetBit` changes
    // nothing. Index 2 gives 4; index -1, which comes from a day 0, gives 0.
    return index >= 0 && index < MaskBits ? 1 << index : 0;
}

bool HasBit(std::string_view key, int index) {
    return (GameEntry::Setting->GetInt(key) & Bit(index)) != 0;
}

void SetBit(std::string_view key, int index) {
    GameEntry::Setting->SetInt(key, GameEntry::Setting->GetInt(key) | Bit(index));
}

// Looks only at the first `lowest` bits: a mask of binary 10101 with `lowest` 3 counts 2.
int CountBits(std::string_view key, int lowest) {
    int count = 0;
    for (int index = 0; index < lowest; ++index) count += HasBit(key, index);
    return count;
}

std::optional<DateTime> StoredTime(std::string_view key) {
    // Ticks need 64 bits and are kept as text. A missing or unreadable text becomes 0 and so
    // counts as no time at all.
    const int64_t ticks = TryParse<int64_t>(GameEntry::Setting->GetString(key)).value_or(0);
    // Days are added to it, which must not leave the calendar.
    if (ticks <= 0 || ticks > DateTime(9000, 1, 1).Ticks()) return std::nullopt;
    return DateTime(ticks);
}

void StoreNow(std::string_view key) {
    GameEntry::Setting->SetString(key, std::to_string(GameEntry::Time->CurrentTime().Ticks()));
}

/// A stored time and the network's, when both are known.
struct Period {
    DateTime start, now;

    static std::optional<Period> Since(std::string_view key) {
        const std::optional<DateTime> start = StoredTime(key);
        // Without network time there is no period, and this is what makes the callers answer
        // false, 0 or -1 then.
        if (!start || !GameEntry::Time->IsNetTime()) return std::nullopt;
        return Period{*start, GameEntry::Time->CurrentTime()};
    }

    // The end is exclusive: exactly 120 hours after the start, an offer of 120 hours is over.
    bool IsWithin(int hours) const { return now < start.AddHours(hours); }
    int SecondsLeftOf(int hours) const { return CommonTools::GetTimeBackSeconds(now, start.AddHours(hours)); }
    /// The day of the start is 1, and so is any before it.
    int DayNumber(int most) const { return std::max(std::min((now.Date() - start.Date()).Days() + 1, most), 1); }
    // Days open at midnight, not 24 hours after the start. With a start at 18:00, day 2 is 6 hours
    // away at that moment; the result is negative once the day has begun.
    TimeSpan UntilDay(int day) const { return start.Date() - now + TimeSpan::FromDays(day - 1.0); }
};

std::optional<OfferRewards> RewardsOf(const CorvaneThreeDayPackRewardInfo& row) {
    return CheckedRewards(row.RewardType, row.RewardNum, Format("ThreeDayPack day {0}", row.Day));
}

// Types and numbers are paired by position, so lists of unequal length are refused. It is called
// before a payment begins and again at delivery.
const ShopItemInfo* CheckedFiveDayProduct(int payId) {
    const ShopItemInfo* product = GameEntry::Shop->GetShopItemInfoByPayId(payId);
    if (product && product->RewardType.size() == product->RewardNum.size()) return product;
    Log::Error(Format("FiveDayPack invalid product configuration, PayId={0}", payId));
    return nullptr;
}

void GiveFiveDayPackShopItemReward(const ShopItemInfo& product) {
    // The amounts go through the coupon before they are paired, so the grant and the reward form
    // use the same numbers.
    const OfferRewards rewards =
        PairRewards(product.RewardType, GameEntry::Coupon->Redeem(product.PayId, product.RewardNum));
    for (const OfferReward& reward : rewards) {
        const int scene = reward.type == RewardType::Gold ? GoldScene : reward.type == RewardType::Gem ? PackScene : 0;
        GrantReward(reward, {scene, product.PayId, GetType_FiveDayPack});
    }
    ShowRewards(rewards);
}

void RefreshHome() {
    GameEntry::Event->Fire(HomeRefreshEventArgs{});
}

}  // namespace

KEEPSAKE_SCRIPT(CommercialPackComponent);

void CommercialPackComponent::Init() {
    _threeDayRewards = GameEntry::DataTable->GetTable<CorvaneThreeDayPackRewardInfo>().Rows();
    // Rows that share a day keep their table order, and `ClaimThreeDayReward` takes the first of
    // them.
    std::ranges::stable_sort(_threeDayRewards, {}, &CorvaneThreeDayPackRewardInfo::Day);
    for (const auto& row : _threeDayRewards) RewardsOf(row);  // Reports a broken row before anybody pays for it.

    GameEntry::Event->Subscribe(this, &CommercialPackComponent::OnIapSuccess);
    GameEntry::Event->Subscribe<TimeChangedEventArgs>(this, &CommercialPackComponent::OnTimeChanged);
    // Without network time this call and the next do nothing; `OnTimeChanged` repeats both.
    RefreshUnlockState();
    TryDeliverExpiredFiveDayGrandReward();
}

void CommercialPackComponent::RefreshUnlockState() {
    if (!GameEntry::Time->IsNetTime()) return;
    const auto unlock = [](std::string_view key, int level) {
        // The start is written once; without the check for a stored time, each call would begin
        // the hours again. A level reached while the network time is unknown starts its hours at
        // the first later call that knows it.
        if (GameEntry::Exp->CurLevel() >= level && !StoredTime(key)) StoreNow(key);
    };
    unlock(Key::ThreeDayPackUnlockTimeKey, ThreeDayPackUnlockLevel);
    unlock(Key::FiveDayPackUnlockTimeKey, FiveDayPackUnlockLevel);
}

void CommercialPackComponent::OnTimeChanged() {
    RefreshUnlockState();
    TryDeliverExpiredFiveDayGrandReward();
    RefreshHome();
}

void CommercialPackComponent::OnIapSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::ThreeDayPack) DeliverThreeDayPack(purchase.shopID);
    if (purchase.iapType == IAPType::FiveDayPack) DeliverFiveDayPack(purchase.shopID);
}

bool CommercialPackComponent::IsThreeDayPackPurchased() const {
    return GameEntry::Setting->GetBool(Key::ThreeDayPackPurchasedKey);
}

int CommercialPackComponent::GetThreeDayPackRemainingSeconds() const {
    const auto offer = Period::Since(Key::ThreeDayPackUnlockTimeKey);
    return offer ? offer->SecondsLeftOf(ThreeDayPackPurchaseHours) : 0;
}

bool CommercialPackComponent::IsThreeDayPackVisible() {
    RefreshUnlockState();
    if (!StoredTime(Key::ThreeDayPackUnlockTimeKey)) return false;
    const int days = static_cast<int>(_threeDayRewards.size());
    // Once bought, the pack no longer depends on the purchase hours. With three rows and days 1
    // and 2 claimed, the mask is 3 and 2 < 3 keeps it visible. Bits are counted from 0 up to the
    // number of rows, so the rows' days must run from 1 without gaps.
    if (IsThreeDayPackPurchased()) return CountBits(Key::ThreeDayPackClaimedMaskKey, days) < days;
    const auto offer = Period::Since(Key::ThreeDayPackUnlockTimeKey);
    return offer && offer->IsWithin(ThreeDayPackPurchaseHours);
}

bool CommercialPackComponent::ShouldOpenThreeDayPackOnHome() {
    return GameEntry::Exp->CurLevel() >= ThreeDayPackUnlockLevel && IsThreeDayPackVisible();
}

void CommercialPackComponent::BuyThreeDayPack() {
    if (IsThreeDayPackVisible() && !IsThreeDayPackPurchased())
        PayForOffer(Constant::IAP::ThreeDayPack, IAPType::ThreeDayPack);
}

void CommercialPackComponent::DeliverThreeDayPack(int payId) {
    MessageView::ShowMessage("UI/Pay/BuyDone");
    // A repeated event must not get past this line, because a new purchase time would move the
    // days that are still to open.
    if (payId != Constant::IAP::ThreeDayPack || IsThreeDayPackPurchased()) return;
    GameEntry::Setting->SetBool(Key::ThreeDayPackPurchasedKey, true);
    StoreNow(Key::ThreeDayPackPurchaseTimeKey);
    RefreshHome();
}

bool CommercialPackComponent::CanClaimThreeDayReward(int day) const {
    // Only 0 means open: -1 stands for an unknown time or a pack not bought. Days that have opened
    // stay claimable until they are claimed.
    return GetThreeDayRewardRemainingSeconds(day) == 0 && !IsThreeDayRewardClaimed(day);
}

bool CommercialPackComponent::CanClaimAnyThreeDayReward() const {
    return std::ranges::any_of(_threeDayRewards, [this](const auto& row) { return CanClaimThreeDayReward(row.Day); });
}

bool CommercialPackComponent::IsThreeDayRewardClaimed(int day) const {
    return HasBit(Key::ThreeDayPackClaimedMaskKey, day - 1);
}

int CommercialPackComponent::GetThreeDayRewardRemainingSeconds(int day) const {
    const auto owned = Period::Since(Key::ThreeDayPackPurchaseTimeKey);
    if (!owned || !IsThreeDayPackPurchased()) return -1;
    // Rounding up keeps the last fraction of a second closed: 0.4 seconds left gives 1, not 0.
    // Days already begun come out negative and are raised to 0.
    return std::max(SaturateToInt(TruncateToLong(std::ceil(owned->UntilDay(day).TotalSeconds()))), 0);
}

bool CommercialPackComponent::IsNextThreeDayReward(int day) const {
    const auto owned = Period::Since(Key::ThreeDayPackPurchaseTimeKey);
    // The day number stops at the number of rows, so with three rows the third day and all later
    // ones ask for day 4.
    return owned && IsThreeDayPackPurchased() && day == owned->DayNumber(static_cast<int>(_threeDayRewards.size())) + 1;
}

bool CommercialPackComponent::ClaimThreeDayReward(int day) {
    const auto row = std::ranges::find(_threeDayRewards, day, &CorvaneThreeDayPackRewardInfo::Day);
    if (row == _threeDayRewards.end() || !CanClaimThreeDayReward(day)) return false;
    // The rewards are checked before the bit is set, so a broken row does not use up the day.
    const std::optional<OfferRewards> rewards = RewardsOf(*row);
    if (!rewards) return false;

    SetBit(Key::ThreeDayPackClaimedMaskKey, day - 1);
    GrantRewards(*rewards, {PackScene, Constant::IAP::ThreeDayPack, GetType_ThreeDayPack});
    GameEntry::Analytics->OnNewThreeClickEvent(Constant::AnalyticsID::NEWTHREECLICK, day, row->Id);
    ShowRewards(*rewards);
    RefreshHome();
    return true;
}

bool CommercialPackComponent::IsFiveDayPackVisible() {
    RefreshUnlockState();
    // When every pack is bought and the gift is taken, nothing is left to show, even if hours
    // remain.
    if (AreAllFiveDayPacksPurchased() && !CanClaimFiveDayGrandReward()) return false;
    const auto offer = Period::Since(Key::FiveDayPackUnlockTimeKey);
    return offer && offer->IsWithin(FiveDayPackActivityHours);
}

bool CommercialPackComponent::ShouldOpenFiveDayPackOnHome() {
    return GameEntry::Exp->CurLevel() >= FiveDayPackUnlockLevel && IsFiveDayPackVisible();
}

int CommercialPackComponent::GetFiveDayPackRemainingSeconds() const {
    const auto offer = Period::Since(Key::FiveDayPackUnlockTimeKey);
    return offer ? offer->SecondsLeftOf(FiveDayPackActivityHours) : 0;
}

int CommercialPackComponent::GetFiveDayOpenCount() const {
    const auto offer = Period::Since(Key::FiveDayPackUnlockTimeKey);
    // An offer that starts at 23:00 has two packs open an hour later, at midnight. The count stops
    // at 5, and is 0 when the start or the network time is unknown.
    return offer ? offer->DayNumber(FiveDayPackCount) : 0;
}

bool CommercialPackComponent::IsFiveDayPackPurchased(int index) const {
    return HasBit(Key::FiveDayPackPurchasedMaskKey, index);
}

int CommercialPackComponent::GetFiveDayPurchasedCount() const {
    return CountBits(Key::FiveDayPackPurchasedMaskKey, FiveDayPackCount);
}

bool CommercialPackComponent::HasFiveDayRedDot() const {
    const int open = GetFiveDayOpenCount();
    // With 3 packs open and the first two bought, 2 < 3 lights the dot. With none open, only the
    // waiting gift can light it.
    return CountBits(Key::FiveDayPackPurchasedMaskKey, open) < open || CanClaimFiveDayGrandReward();
}

void CommercialPackComponent::BuyFiveDayPack(int index) {
    // The range is checked first, which keeps the index valid for `at` below. The product is then
    // checked before the player is asked to pay.
    if (index < 0 || index >= GetFiveDayOpenCount() || !IsFiveDayPackVisible() || IsFiveDayPackPurchased(index)) return;
    const int payId = FiveDayPackShopIds.at(index);
    if (CheckedFiveDayProduct(payId)) PayForOffer(payId, IAPType::FiveDayPack);
}

void CommercialPackComponent::DeliverFiveDayPack(int payId) {
    const int index = static_cast<int>(std::ranges::find(FiveDayPackShopIds, payId) - FiveDayPackShopIds.begin());
    // An id that is not in the list gives the index just past its end. Neither the hours nor the
    // open count is asked here, so a payment that completes after the offer has ended is still
    // delivered.
    if (index == FiveDayPackCount || IsFiveDayPackPurchased(index)) return;
    const ShopItemInfo* product = CheckedFiveDayProduct(payId);
    if (!product) return;

    SetBit(Key::FiveDayPackPurchasedMaskKey, index);
    GiveFiveDayPackShopItemReward(*product);
    RefreshHome();
}

bool CommercialPackComponent::CanClaimFiveDayGrandReward() const {
    return AreAllFiveDayPacksPurchased() && !GameEntry::Setting->GetBool(Key::FiveDayPackGrandRewardClaimedKey);
}

bool CommercialPackComponent::ClaimFiveDayGrandReward(bool showRewardView) {
    if (!CanClaimFiveDayGrandReward()) return false;
    // A gift is given by its id, which stands where other rewards have their count.
    constexpr OfferReward gift{RewardType::Gift, FiveDayPackGrandGiftId};
    GameEntry::Setting->SetBool(Key::FiveDayPackGrandRewardClaimedKey, true);
    GrantReward(gift, {PackScene, 0, GetType_FiveDayPack});
    if (showRewardView) ShowRewards({gift});
    RefreshHome();
    return true;
}

void CommercialPackComponent::TryDeliverExpiredFiveDayGrandReward() {
    const auto offer = Period::Since(Key::FiveDayPackUnlockTimeKey);
    // Gives the gift to a player who bought all the packs but did not claim it within the hours.
    // It may run at each time change, since `ClaimFiveDayGrandReward` refuses when a pack is
    // missing or the gift was already given.
    if (offer && !offer->IsWithin(FiveDayPackActivityHours)) ClaimFiveDayGrandReward(true);
}

}  // namespace keepsake
