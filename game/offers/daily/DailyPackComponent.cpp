/*
 * Sells the daily packs and delivers them, with all state in settings stamps that are compared
 * with today. Buy checks the stamps and the contents before payment; the success event later leads
 * to the grant, the reward form and the new stamp. The view and the home button read the same
 * stamps through the methods here.
 */
#include "game/offers/daily/DailyPackComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/offers/common/OfferOrders.h"
#include "game/offers/common/OfferRewards.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Key = Constant::Setting;

// The codes of the reports.
constexpr int PackScene = 1;
constexpr int GiftUnlockSource = 4;

/// Null for another product.
const char* PurchaseKey(int payId) {
    switch (payId) {
        case Constant::IAP::DailyPack1: return Key::IsToDayBuyPack1;
        case Constant::IAP::DailyPack2: return Key::IsToDayBuyPack2;
        case Constant::IAP::DailyPack3: return Key::IsToDayBuyPack3;
        case Constant::IAP::DailyPack4: return Key::IsToDayBuyPack4;
        default: return nullptr;
    }
}

bool IsMarkedToday(std::string_view key) {
    return CommonTools::IsToday(GameEntry::Setting->GetInt(key));
}

void MarkToday(std::string_view key) {
    GameEntry::Setting->SetInt(key, CommonTools::GetTimeStamp());
}

// Gives none for a missing product as well as for arrays of unequal length, so callers need a
// single test.
std::optional<OfferRewards> RewardsOf(const ShopItemInfo* product) {
    if (!product) return std::nullopt;
    return CheckedRewards(product->RewardType, product->RewardNum, Format("DailyPack {0}", product->PayId));
}

}  // namespace

KEEPSAKE_SCRIPT(DailyPackComponent);

void DailyPackComponent::Init() {
    GameEntry::Event->Subscribe(this, &DailyPackComponent::OnIAPSuccess);
}

bool DailyPackComponent::IsBoughtToday(int payId) const {
    const char* key = PurchaseKey(payId);
    return key && IsMarkedToday(key);
}

bool DailyPackComponent::CanBuy(int payId) const {
    // The big pack and the singles exclude each other: once DailyPack1 is bought, DailyPack2 can
    // still be bought but DailyPack4 cannot until tomorrow, and buying DailyPack4 closes all four.
    return !IsBuyPackAll() && !(payId == AllInOnePack ? IsAnySingleBought() : IsBoughtToday(payId));
}

void DailyPackComponent::Buy(int payId) {
    // The contents are checked before payment because delivery gives nothing for a row that fails
    // the same check.
    if (CanBuy(payId) && RewardsOf(GameEntry::Shop->Get(payId))) PayForOffer(payId, IAPType::DailyPack);
}

int DailyPackComponent::GetDailyGiftTime() const {
    return GameEntry::Setting->GetInt(Key::GetDailyGiftTime);
}

bool DailyPackComponent::IsToDayUnEnterPack() const {
    return !IsMarkedToday(Key::EnterDailyTime);
}

void DailyPackComponent::SetRedDotTime() {
    MarkToday(Key::EnterDailyTime);
}

void DailyPackComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::DailyPack) GiveDailyPackReward(purchase.shopID);
}

void DailyPackComponent::GiveDailyPackReward(int payId) {
    const ShopItemInfo* product = GameEntry::Shop->Get(payId);
    std::optional<OfferRewards> rewards = RewardsOf(product);
    if (!rewards) return;

    // Rewards are replaced in place, so the form below shows the gems that were paid and not the
    // owned gift.
    for (OfferReward& reward : *rewards) {
        if (IsOwnedGift(reward)) {
            reward = GemsForOwnedGift;
        } else if (reward.type == RewardType::Gift) {
            GameEntry::Gift->UnlockGift(reward.count, GiftUnlockSource, 0, "0");
            // The view reads this stamp to go on showing a gift unlocked today as a gift, although
            // it is now owned.
            MarkToday(Key::GetDailyGiftTime);
        }
        GrantReward(reward, {PackScene, product->PayId, Constant::AnalyticsParamValue::GetType_Purchase});
    }
    ShowRewards(*rewards);

    if (const char* key = PurchaseKey(product->PayId)) MarkToday(key);
    // Has to follow the stamp above, which IsSoldOut reads; otherwise the last purchase of the day
    // would not refresh the home screen.
    if (IsSoldOut()) GameEntry::Event->Fire(HomeRefreshEventArgs{});
}

}  // namespace keepsake
