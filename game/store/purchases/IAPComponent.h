#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/store/purchases/PendingOrders.h"
#include "runtime/core/Component.h"

namespace keepsake {

enum class CorvanePayType;
struct CorvanePayData;

/// Every purchase for money passes through here, so that none is lost or granted twice. It grants nothing itself: a
/// feature calls `ToPay` with its own `IAPType`, and grants inside its handler of `IAPSuccessEventArgs`, which it
/// subscribes in its `Init`. A refusal is announced, queued, as `OnIAPFailEventArgs`.
///
/// The order is on disk before the store is asked for money, and leaves the disk in the same write as the grant and the
/// store's order id, by which an answer sent again pays nothing. So grant in the handler itself, never in a later
/// frame. An order that a run left open is decided by the store's recheck in the next, once the network time is known.
class IAPComponent final : public Component {
public:
    /// A developer tool may take over the check of the orders found at start, by answering true.
    Callback<bool&> TryHandlePendingOrderCheckOnIAPInit;
    /// The shop answers with a product's price, which an order keeps for the report of its success. Unanswered, the
    /// price is 0.
    Callback<int, float&> TellPriceAmountMicros;

    void Init();
    bool IsInitialized() const { return _isDataInitialized; }

    /// `source`, `eventId` and `couponUse` (the multiplier in force) only go into the reports.
    void ToPay(int shopID, CorvanePayType payType, IAPType type, int source, const std::string& eventId = "0",
               int couponUse = 1);

    // What the store says.

    /// Its answer to `ToPay`.
    void PaymentReturnData(const CorvanePayData& data);
    /// Its word on an order whose answer went missing. It may come before `Init`.
    void RecheckReturnData(const CorvanePayData& data);
    /// A product that the player owns for good. Only the novice pack and the level tiers can be restored, and their
    /// receivers see to it that they grant once. In a match it is held back.
    void PaymentRestoreData(const CorvanePayData& data);
    /// Delivers what was held back, unless a match is still on screen.
    void ProcessPendingRestoreRewards();

    /// For developer tools, which plant orders.
    PendingOrders& Orders() { return _orders; }
    /// None when no order for the product is pending.
    std::optional<IAPType> TryGetCurrentIAPType(int shopID) const;
    void RemoveOrder(int shopID);
    /// The ordinal that the next successful purchase will carry, from 1.
    int GetPayNum() const;
    /// In millionths of the store's currency, as the shop lists it now.
    float PriceAmountMicros(int shopID) const;
    /// Logs the pending orders.
    void PrintData() const;

private:
    using SharedPayData = std::shared_ptr<const CorvanePayData>;

    void RefuseUnrecordedOrder(int shopID, CorvanePayType payType);
    void HoldUntilNetworkTime(const CorvanePayData& data);
    void OnPaySuccess(const CorvanePayData& data);
    void OnPayFail(const CorvanePayData& data, const std::string& failStr);
    void ReportSuccess(const CorvanePayData& data, const PendingOrder& order) const;
    void Deliver(const CorvanePayData& data, IAPType type, IAPRewardDeliveryType delivery);

    void ProcessPendingIAPAfterNetworkTime();
    void SubscribeNetworkTimeForRecheck();
    void HandleRecheckReturnData(const CorvanePayData& data);
    void CheckPendingOrders();

    void OpenIAPLoadingView();
    void CloseIAPLoadingView();

    PendingOrders _orders;
    std::vector<SharedPayData> _pendingRecheckList;
    std::vector<SharedPayData> _pendingRestoreRewardList;
    std::optional<int> _loadingViewSerial;
    bool _isDataInitialized = false;
};

}  // namespace keepsake
