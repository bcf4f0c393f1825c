/*
 * Runs the offer from settings stamps, so that a restart finds the window's start, end, kind and
 * product again. A loss stamps a window and fixes its kind. A purchase goes through _pending while
 * the game runs, and falls back on the saved kind when that is gone. The start stamp also
 * identifies the window: a purchase is recorded by copying it. The pushed offer is held in memory
 * with a copy in the settings, and delivering or expiring it clears both.
 */
#include "game/offers/fail/FailLimitPackComponent.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/PlatformEnums.h"
#include "game/data/events/ShellEvents.h"
#include "game/data/events/StoreEvents.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/common/Countdown.h"
#include "game/offers/common/OfferOrders.h"
#include "game/offers/common/OfferRewards.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Key = Constant::Setting;

// As the kind of the current pack is stored.
constexpr int NoKind = -1, DefaultKind = 0, PushedKind = 1;

constexpr int TurnsPerDay = 1;
constexpr int PackScene = 1;

DateTime Now() {
    return GameEntry::Time->CurrentTime();
}

std::optional<OfferRewards> RewardsOf(const ShopItemInfo& product) {
    return CheckedRewards(product.RewardType, product.RewardNum, Format("FailLimitPack {0}", product.PayId));
}

}  // namespace

KEEPSAKE_SCRIPT(FailLimitPackComponent);

void FailLimitPackComponent::Init() {
    CheckCount();
    // Has to come before StartCountTime, as the end of the window decides whether the loaded offer
    // is dropped.
    LoadPushData();
    StartCountTime();
    GameEntry::Event->Subscribe(this, &FailLimitPackComponent::OnIAPSuccess);
    GameEntry::Event->Subscribe<OnIAPFailEventArgs>(this, [this](const OnIAPFailEventArgs& failure) {
        // Only the note in memory goes. The kind and the pushed offer stay, so the player can try
        // again while the window is open.
        if (failure.iapType == IAPType::FailLimitPack) _pending.reset();
    });
}

void FailLimitPackComponent::OfferAfterLoss() {
    if (!IsShowDialog()) return;
    // The window is stamped before the form opens, so the form finds it already running.
    SetStartAndEndTime(Now());
    UIExtension::OpenUIForm(UIFormId::FailLimitPackView);
    SetDialogCount(0);
}

bool FailLimitPackComponent::IsShowDialog() const {
    // Both are needed: a turn given back by a new day still waits while yesterday's window runs on
    // past midnight.
    return GameEntry::Setting->GetCount(Key::FailPackDialogCountKey, TurnsPerDay) > 0 && Now() > GetEndTime();
}

void FailLimitPackComponent::SetStartAndEndTime(DateTime time) {
    // Asked before the kind is recorded, since the answer depends on the kind stored so far.
    // Recording it then settles the window, and a push that arrives during a default window does
    // not replace its pack.
    const bool isPush = ShouldUsePushPack();
    RecordCurrentPackType(isPush);

    SettingComponent& settings = *GameEntry::Setting;
    // Fixes the product at the start, so gaining a level during the window does not change the
    // pack.
    if (!isPush) settings.SetInt(Key::FailPackCurrentShopIdKey, GetPackShopIdByLevel());
    const int hours = isPush ? _pushData.value().LimitTimeHours() : FailPackPushData::DefaultHours;
    settings.SetInt(Key::FailPackDialogTimeKey, CommonTools::GetDateTimeConvertString(time));
    settings.SetInt(Key::FailPackEndTimeKey, StampAfterHours(time, hours));
}

void FailLimitPackComponent::SetDialogCount(int count) {
    GameEntry::Setting->SetInt(Key::FailPackDialogCountKey, count);
}

void FailLimitPackComponent::CheckCount() {
    // The last window began today, so today's turn is not given again.
    if (CommonTools::IsToday(GameEntry::Setting->GetInt(Key::FailPackDialogTimeKey))) return;
    SetDialogCount(TurnsPerDay);
    // If a window of four hours opened at 22:00, a check at 01:00 gives the turn back but keeps
    // the pack; one at 02:00 clears it. An open order for a pushed pack keeps it longer.
    if (Now() >= GetEndTime() && !IsPushPackBeingBought()) ClearCurrentPack();
}

DateTime FailLimitPackComponent::GetEndTime() const {
    return CommonTools::GetConvertIntDateTime(GameEntry::Setting->GetInt(Key::FailPackEndTimeKey));
}

bool FailLimitPackComponent::IsToDayBuy() const {
    const int windowStart = GameEntry::Setting->GetInt(Key::FailPackDialogTimeKey);
    // With a start of 1000 and a buy stamp of 1000 the window is bought; a new window starting at
    // 5000 is not, with no reset needed. The test for above 0 keeps two unset stamps of 0 from
    // counting as a purchase.
    return windowStart > 0 && GameEntry::Setting->GetInt(Key::FailPackBuyTimeKey) == windowStart;
}

int FailLimitPackComponent::SecondsLeft() const {
    return CommonTools::GetTimeBackSeconds(Now(), GetEndTime());
}

int FailLimitPackComponent::SecondsOnSale() const {
    return IsToDayBuy() ? 0 : SecondsLeft();
}

void FailLimitPackComponent::StartCountTime() {
    // Stops an earlier wait, so that a second call does not leave two running side by side.
    StopAllRoutines();
    if (SecondsLeft() > 0) StartRoutine(AwaitWindowEnd());
}

Routine FailLimitPackComponent::AwaitWindowEnd() {
    while (Now() < GetEndTime()) co_await RealSeconds(1);
    // Goes before CheckCount, which may clear the kind that ExpirePushData reads to tell whether
    // this window used the offer.
    ExpirePushData();
    CheckCount();
}

int FailLimitPackComponent::GetPackShopIdByLevel() const {
    const int level = GameEntry::Exp->CurLevel();
    // Upper bounds are inclusive and rely on the rising order: level 5 takes the first pack, 6 the
    // second, 40 the fourth and 41 the last.
    if (level <= 5) return Constant::IAP::FailLimitPackLevel1To5;
    if (level <= 10) return Constant::IAP::FailLimitPackLevel6To10;
    if (level <= 20) return Constant::IAP::FailLimitPackLevel11To20;
    if (level <= 40) return Constant::IAP::FailLimitPackLevel21To40;
    return Constant::IAP::FailLimitPackLevel41OrAbove;
}

int FailLimitPackComponent::GetCurrentPackShopId() {
    // A stored id wins, even over the current level. With none stored, an ended window answers by
    // level without saving, while a running one saves FailimtPack so that later calls agree.
    if (const int stored = GameEntry::Setting->GetInt(Key::FailPackCurrentShopIdKey); stored > 0) return stored;
    if (Now() >= GetEndTime()) return GetPackShopIdByLevel();
    GameEntry::Setting->SetInt(Key::FailPackCurrentShopIdKey, Constant::IAP::FailimtPack);
    return Constant::IAP::FailimtPack;
}

bool FailLimitPackComponent::ShouldUsePushPack() const {
    // An unsettled kind lets a held offer win; a kind settled as default keeps it waiting for a
    // later window.
    return HasPushData() && GetCurrentPackType().value_or(true);
}

std::optional<bool> FailLimitPackComponent::GetCurrentPackType() const {
    const int kind = GameEntry::Setting->GetInt(Key::FailPackCurrentTypeKey, NoKind);
    return kind == NoKind ? std::nullopt : std::optional(kind == PushedKind);
}

void FailLimitPackComponent::RecordCurrentPackType(bool isPushPack) {
    GameEntry::Setting->SetInt(Key::FailPackCurrentTypeKey, isPushPack ? PushedKind : DefaultKind);
    CorvaneDebug::LogD("FailLimitPack recording current pack type: {0}", isPushPack ? "pushed pack" : "default pack");
}

void FailLimitPackComponent::ClearCurrentPack() {
    GameEntry::Setting->SetInt(Key::FailPackCurrentTypeKey, NoKind);
    // 0 reads as no stored product, since GetCurrentPackShopId accepts only ids above 0.
    GameEntry::Setting->SetInt(Key::FailPackCurrentShopIdKey, 0);
}

// Its product has no contents of its own, so a late answer could deliver nothing without the offer and the kind.
bool FailLimitPackComponent::IsPushPackBeingBought() const {
    return GetCurrentPackType().value_or(false) && HasOpenOrder(IAPType::FailLimitPack);
}

void FailLimitPackComponent::BuyFailLimitPack(const ShopItemInfo& shopInfo, bool isPushPack) {
    const bool sellsOffer = isPushPack && _pushData;
    // A pack without a pushed offer must have valid contents before payment starts; a pushed one
    // takes them from the offer instead.
    if (!sellsOffer && !RewardsOf(shopInfo)) return;
    // Keeps only a pointer to the product, so the row has to outlive the purchase.
    _pending = PendingPurchase{&shopInfo, isPushPack};
    // Saved as well as kept in _pending, because an answer that comes after a restart finds only
    // the settings.
    RecordCurrentPackType(isPushPack);
    const bool hasEventId = sellsOffer && !_pushData->event_id.empty();
    PayForOffer(shopInfo.PayId, IAPType::FailLimitPack, hasEventId ? _pushData->event_id : "0");
}

void FailLimitPackComponent::OnIAPSuccess(const IAPSuccessEventArgs& purchase) {
    if (purchase.iapType == IAPType::FailLimitPack) GiveFailLimitPackReward(purchase.shopID);
}

void FailLimitPackComponent::GiveFailLimitPackReward(int payId) {
    // Uses _pending only if it is for the same product; otherwise the product is looked up again
    // and the saved kind decides, with unsettled counting as default.
    const auto [product, isPushPack] =
        _pending && _pending->shopInfo->PayId == payId
            ? *_pending
            : PendingPurchase{GameEntry::Shop->GetShopItemInfoByPayId(payId), GetCurrentPackType().value_or(false)};
    if (!product) return;

    RewardSource source{PackScene, payId, Constant::AnalyticsParamValue::GetType_LimitPack};
    std::optional<OfferRewards> rewards;
    if (isPushPack && _pushData) {
        rewards = OfferRewards{{RewardType::Gold, _pushData->GoldAmount()}};
        source.eventId = _pushData->event_id;
        // Comes after the gold and the event id are copied, as it destroys the offer they are read
        // from.
        ClearPushData();
    } else {
        rewards = RewardsOf(*product);
    }
    if (!rewards) return;

    GrantRewards(*rewards, source);
    ShowRewards(*rewards);
    // Precedes the refresh event, so that listeners asking SecondsOnSale already get 0.
    SetBuyState();
    GameEntry::Event->Fire(HomeRefreshEventArgs{});
    _pending.reset();
    // Leaves the kind unsettled, so an offer pushed later in this window is not dropped when the
    // window ends.
    ClearCurrentPack();
}

void FailLimitPackComponent::SetBuyState() {
    // Copies the window's start instead of the current time, which is what IsToDayBuy compares.
    GameEntry::Setting->SetInt(Key::FailPackBuyTimeKey, GameEntry::Setting->GetInt(Key::FailPackDialogTimeKey));
    StartCountTime();
}

void FailLimitPackComponent::GetFailPackPush(const std::string& /*taskId*/, const std::string& content) {
    if (_pushData) return CorvaneDebug::Log("FailLimitPack pushed pack data already exists; ignoring new push");
    try {
        // If parsing throws, nothing is assigned and the method ends below without saving, so a
        // later push can still be accepted.
        _pushData = FromJson<FailPackPushData>(content);
    } catch (const JsonError& error) {
        Log::Error(Format("FailLimitPack failed to parse push data: {0}", error.what()));
    }
    if (!_pushData) return;

    SavePushData();
    CorvaneDebug::LogD("FailLimitPack push data saved successfully, gold: {0}, discount: {1}%", _pushData->GoldAmount(),
                       _pushData->DiscountPercent());
    GameEntry::Analytics->OnShuShuPushEventGet(_pushData->event_id, _pushData->LimitTimeHours(),
                                               GameEntry::Shop->GetShopInfoPrice(_pushData->ProductId()),
                                               static_cast<int>(ShuShuPushMsgType::FailPack), _pushData->gold);
}

void FailLimitPackComponent::LoadPushData() {
    try {
        _pushData = GameEntry::Setting->GetObject<FailPackPushData>(Key::FailPackPushDataKey);
    } catch (const JsonError& error) {
        Log::Error(Format("FailLimitPack failed to load push data: {0}", error.what()));
    }
}

void FailLimitPackComponent::SavePushData() const {
    GameEntry::Setting->SetString(Key::FailPackPushDataKey, _pushData ? ToJson(*_pushData) : "");
}

void FailLimitPackComponent::ClearPushData() {
    _pushData.reset();
    SavePushData();
}

void FailLimitPackComponent::ExpirePushData() {
    // The offer survives if the window sold the default pack, or if an order for it is still open
    // and its delivery needs the gold amount.
    if (!_pushData || !GetCurrentPackType().value_or(false) || IsPushPackBeingBought()) return;
    CorvaneDebug::LogD("FailLimitPack pushed pack expired; clearing data. Current time: {0}, end time: {1}",
                       Now().ToString(), GetEndTime().ToString());
    ClearPushData();
}

}  // namespace keepsake
