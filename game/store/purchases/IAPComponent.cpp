/*
 * Takes a purchase from the request to the grant and settles what earlier runs left open. ToPay
 * records the order, saves it and asks the platform. The answer goes through PaymentReturnData to
 * OnPaySuccess or OnPayFail, and success ends in Deliver, which fires the event, remembers the
 * order id and removes the order. Rechecks and restores join that path later, held in two lists
 * until network time is known or the match is over. Init must load the orders before rechecks are
 * decided, as they are matched against them.
 */
#include "game/store/purchases/IAPComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/StoreEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/purchases/GrantedOrderIds.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {
namespace {

bool HasPaidOrderId(const CorvanePayData& data) {
    return Contains(data.mOrderId, "GPA");
}

bool IsPaidOrOwned(const CorvanePayData& data) {
    return data.mStatus == CallBackStatus::CALL_SUCCESS || data.mStatus == CallBackStatus::CALL_BILLING_ALREADY_OWNED;
}

// Either of the record's two type fields is enough, so a record that names a lasting type in just
// one of them still counts.
bool IsOwnedForGood(const CorvanePayData& data) {
    const auto lasts = [](CorvanePayType type) {
        return type == CorvanePayType::Sku || type == CorvanePayType::NotConsumable;
    };
    return lasts(data.mPayType) || lasts(data.mType);
}

/// None for a record that cannot be restored.
std::optional<IAPType> ResolveRestoreIAPType(const CorvanePayData& data) {
    // Being paid or owned is not enough: a product that can be used up is turned away, as a
    // restore could grant it again.
    if (!IsPaidOrOwned(data) || !IsOwnedForGood(data)) return std::nullopt;
    switch (data.mPayId) {
        case Constant::IAP::NoviceGiftPID: return IAPType::Shop;
        case Constant::IAP::LevelGiftTier1:
        case Constant::IAP::LevelGiftTier2: return IAPType::LevelGift;
        default: return std::nullopt;
    }
}

}  // namespace

KEEPSAKE_SCRIPT(IAPComponent);

void IAPComponent::Init() {
    // Loaded first, because a recheck that finds no order is taken for a restore, which knows only
    // a few products. Prices are asked for anew, as the settings keep only the type of an order.
    _orders.Load([this](int shopID) { return PriceAmountMicros(shopID); });
    _isDataInitialized = true;
    ProcessPendingIAPAfterNetworkTime();
}

void IAPComponent::ToPay(int shopID, CorvanePayType payType, IAPType type, int source, const std::string& eventId,
                         int couponUse) {
    CorvaneDebug::LogD("IAP start pay: shopID={0}, payType={1}, iAPType={2}, source={3}, eventId={4}, couponUse={5}",
                       shopID, payType, type, source, eventId, couponUse);
    // The order must stand before the platform is asked, since OnPaySuccess ignores a payment for
    // which it finds no order.
    _orders.Place(shopID, type, source, eventId, couponUse, PriceAmountMicros(shopID));
    if (!GameEntry::Setting->SaveNow()) {
        RefuseUnrecordedOrder(shopID, payType);
        return;
    }

    // Opened before the platform call. An answer that came at once would otherwise find no form to
    // close, and the form would open after it and stay.
    OpenIAPLoadingView();
    GameEntry::Analytics->OnShuShuPurchaseEvent(Constant::AnalyticsID::PURCHASECLICK, shopID, source, GetPayNum(),
                                                eventId, couponUse);
    // A blank answer tells nothing of the order, which stays for the recheck.
    GameEntry::Platform->ToPay(shopID, payType, {this, [this](const CorvanePayData* answer) {
                                                     if (answer) PaymentReturnData(*answer);
                                                 }});
}

// No money is taken for an order that the next run would know nothing of.
void IAPComponent::RefuseUnrecordedOrder(int shopID, CorvanePayType payType) {
    CorvanePayData refusal;
    refusal.mPayId = shopID;
    refusal.mPayType = payType;
    refusal.mOrderId = "order_not_saved";
    // This takes the path of any refusal: the failure is announced, and the order goes unless it
    // was already standing before this request.
    OnPayFail(refusal, refusal.mOrderId);
}

void IAPComponent::PaymentReturnData(const CorvanePayData& data) {
    if (data.mStatus == CallBackStatus::CALL_BILLING_ALREADY_OWNED) {
        CorvaneDebug::LogD("Already owned: shopID={0}, try restore entitlement", data.mPayId);
        if (IsOwnedForGood(data))
            PaymentRestoreData(data);
        else
            OnPayFail(data, "already_owned");
    } else if (data.mStatus == CallBackStatus::CALL_SUCCESS && HasPaidOrderId(data)) {
        // The type is looked up in the pending order. Without one, the empty optional equals no
        // type, and OnPaySuccess then ignores the answer.
        if (TryGetCurrentIAPType(data.mPayId) == IAPType::MonthlyCard && !GameEntry::Time->IsNetTime())
            HoldUntilNetworkTime(data);
        else
            OnPaySuccess(data);
    } else {
        OnPayFail(data, data.mOrderId);
    }
}

// A card's days can only be dated by network time. Its order stays on disk meanwhile, in case the run ends first.
void IAPComponent::HoldUntilNetworkTime(const CorvanePayData& data) {
    CloseIAPLoadingView();
    // The answer is put in the recheck list before the time is asked for, so that a time that
    // arrives at once finds it there.
    RecheckReturnData(data);
    GameEntry::Time->GetNetworkTime();
}

void IAPComponent::OnPaySuccess(const CorvanePayData& data) {
    // An answer the store sends again would otherwise pay the product's next order. That order, and the form that waits
    // for it, are left to its own answer.
    if (GrantedOrderIds::Contains(data.mOrderId)) {
        CorvaneDebug::LogW0("IAP success already granted: shopID={0}, orderId={1}", data.mPayId, data.mOrderId);
        return;
    }
    CloseIAPLoadingView();
    const auto order = _orders.Find(data.mPayId);
    if (!order) {
        CorvaneDebug::LogD("IAP success ignored: shopID={0}", data.mPayId);
        return;
    }

    const auto delivery =
        order->isFromEarlierRun ? IAPRewardDeliveryType::RecheckRecovery : IAPRewardDeliveryType::Normal;
    // A report that fails must not cost the player what was paid for.
    Guarded([&] { ReportSuccess(data, *order); });
    CorvaneDebug::LogD("IAP success: shopID={0}, type={1}, restore={2}, delivery={3}", data.mPayId, order->type, false,
                       delivery);
    Deliver(data, order->type, delivery);
    // The count rises only after the reports and the handlers, so that they see this purchase's
    // own number: the first is reported as 1 and leaves 2 stored.
    GameEntry::Setting->SetInt(Constant::Setting::PurchaseCount, SaturatingAdd(GetPayNum(), 1));
}

void IAPComponent::ReportSuccess(const CorvanePayData& data, const PendingOrder& order) const {
    GameEntry::Analytics->OnSingularPurchaseSuccess(data.mPayId, data.mOrderId, GetPayNum());
    GameEntry::Analytics->OnShuShuPurchaseSuccessEvent(Constant::AnalyticsID::PURCHASESUCCESS, data.mPayId,
                                                       order.source, data.mOrderId, GetPayNum(), order.eventId,
                                                       order.couponUse, order.isFromEarlierRun ? 1 : 0);
    GameEntry::Analytics->OnShuShuUserAddDic(Constant::AnalyticsID::TOTAL_PURCHASE,
                                             TruncateToLong(order.priceAmountMicros));

    // The flag lets the date of the first purchase go out once, however many successes follow.
    if (GameEntry::Setting->GetBool(Constant::Setting::FirstPurchaseTime)) return;
    GameEntry::Setting->SetBool(Constant::Setting::FirstPurchaseTime, true);
    GameEntry::Analytics->OnShuShuUserSetOnce(Constant::AnalyticsID::FIRST_PURCHASE_TIME, ToString(Clock::UtcNow()));
}

// Also serves restores, which come here directly and so reach neither the success report nor the
// purchase count.
void IAPComponent::Deliver(const CorvanePayData& data, IAPType type, IAPRewardDeliveryType delivery) {
    const IAPSuccessEventArgs success{type, data.mPayId, std::make_shared<CorvanePayData>(data),
                                      delivery == IAPRewardDeliveryType::Restore, delivery};
    // The components subscribed first and have granted by the time a view can throw. Were the order left pending then,
    // the recheck would grant it again.
    Guarded([&] { GameEntry::Event->FireNow(success); });
    // These two steps rely on the event having been fired at once. Were it queued, the order would
    // be gone before anything was granted.
    GrantedOrderIds::Remember(data.mOrderId);
    RemoveOrder(data.mPayId);
}

void IAPComponent::OnPayFail(const CorvanePayData& data, const std::string& failStr) {
    CloseIAPLoadingView();
    const auto order = _orders.Find(data.mPayId);
    if (!order) return;

    GameEntry::Analytics->OnShuShuPurchaseFailEvent(Constant::AnalyticsID::PURCHASEFAILED, data.mPayId, order->source,
                                                    data.mOrderId, GetPayNum(), order->eventId, order->couponUse);
    CorvaneDebug::LogD("IAP failed: shopID={0}, type={1}, error={2}", data.mPayId, order->type, failStr);
    GameEntry::Event->Fire(OnIAPFailEventArgs{order->type, data.mPayId, std::make_shared<CorvanePayData>(data)});
    // Suppose product 3 is bought, its answer is lost and it is bought again: a refusal of the
    // second request leaves the order on record for a recheck.
    if (!order->isRetried) RemoveOrder(data.mPayId);
}

// Saves even when there was no order to remove, because Deliver relies on this call to write the
// order id it has just remembered.
void IAPComponent::RemoveOrder(int shopID) {
    if (_orders.Remove(shopID)) CorvaneDebug::LogD("Pending order removed: shopID={0}", shopID);
    GameEntry::Setting->Save();
}

// Before Init the data only waits in the list, as Init itself works through the list or
// subscribes. After Init the subscription has to be made here.
void IAPComponent::RecheckReturnData(const CorvanePayData& data) {
    if (_isDataInitialized && GameEntry::Time->IsNetTime()) {
        HandleRecheckReturnData(data);
        return;
    }
    _pendingRecheckList.push_back(std::make_shared<CorvanePayData>(data));
    if (_isDataInitialized) SubscribeNetworkTimeForRecheck();
}

void IAPComponent::HandleRecheckReturnData(const CorvanePayData& data) {
    if (!IsPaidOrOwned(data) || !HasPaidOrderId(data)) {
        OnPayFail(data, data.mOrderId);
        CorvaneDebug::LogD("Recheck failed: shopID={0}, status={1}", data.mPayId, data.mStatus);
        // OnPayFail keeps an order that was asked for twice. A recheck decides the order for good,
        // so here it goes in any case.
        RemoveOrder(data.mPayId);
    } else if (_orders.Find(data.mPayId)) {
        OnPaySuccess(data);
    } else {
        PaymentRestoreData(data);
    }
}

// What is granted may carry dates, so nothing is recovered on the device's clock.
void IAPComponent::ProcessPendingIAPAfterNetworkTime() {
    if (!GameEntry::Time->IsNetTime()) {
        SubscribeNetworkTimeForRecheck();
        return;
    }
    // Unsubscribed first, so that a later network time does not run all this again.
    GameEntry::Time->onGetNetTime.RemoveAll(this);
    // The member list is emptied before the loop, so a recheck added meanwhile lands in a fresh
    // list and cannot upset the iteration.
    for (const SharedPayData& recheck : std::exchange(_pendingRecheckList, {})) HandleRecheckReturnData(*recheck);
    // Comes last, so that the platform is asked only if the rechecks have left an order open.
    CheckPendingOrders();
}

void IAPComponent::SubscribeNetworkTimeForRecheck() {
    if (GameEntry::Time->onGetNetTime.Add(this, &IAPComponent::ProcessPendingIAPAfterNetworkTime))
        CorvaneDebug::Log("IAP recheck delayed until network time is ready.");
}

void IAPComponent::CheckPendingOrders() {
    if (_orders.All().empty()) return;
    CorvaneDebug::LogD("Check pending orders: count={0}", _orders.All().size());
    PrintData();

    // A tool answers through this reference. With none attached it stays false and the platform is
    // asked.
    bool handled = false;
    TryHandlePendingOrderCheckOnIAPInit(handled);
    if (handled)
        CorvaneDebug::Log("Pending orders handled by IAP test helper on startup.");
    else
        GameEntry::Platform->RestorePurchases({this, [this](const CorvanePayData* restored) {
                                                   if (restored) PaymentRestoreData(*restored);
                                               }});
}

void IAPComponent::PaymentRestoreData(const CorvanePayData& data) {
    const auto type = ResolveRestoreIAPType(data);
    if (!type) {
        CorvaneDebug::LogD("IAP restore ignored: shopID={0}", data.mPayId);
    } else if (GameEntry::IsMatchOnScreen()) {
        _pendingRestoreRewardList.push_back(std::make_shared<CorvanePayData>(data));
        CorvaneDebug::LogD("IAP restore reward delayed until home: shopID={0}, type={1}", data.mPayId, *type);
    } else {
        CorvaneDebug::LogD("IAP restore success: shopID={0}, type={1}, delivery={2}", data.mPayId, *type,
                           IAPRewardDeliveryType::Restore);
        Deliver(data, *type, IAPRewardDeliveryType::Restore);
    }
}

void IAPComponent::ProcessPendingRestoreRewards() {
    if (GameEntry::IsMatchOnScreen() || UIExtension::HasUIForm(UIFormId::GamingView)) return;
    // PaymentRestoreData holds a reward back again if a match has come on screen meanwhile, and it
    // must not append to the list being walked.
    for (const SharedPayData& restored : std::exchange(_pendingRestoreRewardList, {})) PaymentRestoreData(*restored);
}

std::optional<IAPType> IAPComponent::TryGetCurrentIAPType(int shopID) const {
    const auto order = _orders.Find(shopID);
    return order ? std::optional(order->type) : std::nullopt;
}

int IAPComponent::GetPayNum() const {
    return GameEntry::Setting->GetCount(Constant::Setting::PurchaseCount, 1);
}

float IAPComponent::PriceAmountMicros(int shopID) const {
    float price = 0;
    TellPriceAmountMicros(shopID, price);
    return price;
}

void IAPComponent::PrintData() const {
    CorvaneDebug::Log("Pending order list start");
    for (const auto& [shopID, order] : _orders.All())
        CorvaneDebug::LogD("OrderID: {0}, ShopIAPType: {1}", shopID, order.type);
    CorvaneDebug::Log("Pending order list end");
}

// A form that is already open or loading is kept along with its serial, so two purchases in a row
// do not stack two forms.
void IAPComponent::OpenIAPLoadingView() {
    if (UIExtension::HasUIForm(UIFormId::IAPLoadingView) || UIExtension::IsLoadingUIForm(UIFormId::IAPLoadingView))
        return;
    _loadingViewSerial = UIExtension::OpenUIForm(UIFormId::IAPLoadingView);
}

// By its serial, as a quick answer may find the form still loading.
void IAPComponent::CloseIAPLoadingView() {
    // The exchange empties the serial, so a later close does not cancel the same request again.
    if (const auto serial = std::exchange(_loadingViewSerial, std::nullopt))
        UIExtension::CancelHomeUIRequest(*serial, UIFormId::IAPLoadingView);
    if (UIExtension::HasUIForm(UIFormId::IAPLoadingView)) UIExtension::CloseUIForm(UIFormId::IAPLoadingView);
}

}  // namespace keepsake
