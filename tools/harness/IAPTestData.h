#pragma once

#include <algorithm>

#include "engine/core/Json.h"
#include "framework/platform/records/CorvanePayData.h"
#include "game/data/enums/StoreEnums.h"

// The records of the purchase harness.
namespace keepsake {

/// How the make-believe store answers a purchase.
KEEPSAKE_ENUM(IAPTestPaySceneType, ImmediateSuccess = 0, ImmediateFail = 1, DelaySuccessPaymentReturn = 2,
              DelaySuccessRecheckReturn = 3, DelayFail = 4, PayThenRestartRecheck = 5);

/// What a pay record is made from. Its empty texts are made up when it is used.
struct IAPTestOrderData {
    int ShopId = 0;
    IAPType IapTypeValue{};
    CorvanePayType PayTypeValue{};
    std::string ProductId, OrderId;
    /// The game takes an order for paid only when its id holds "GPA".
    bool ForceOrderIdContainGPA = true;
    bool UseCustomPurchaseTime = false;
    /// In Unix milliseconds.
    int64_t PurchaseTime = 0;
    std::string Price = "0.99", CurrencyCode = "USD";
    int Quantity = 1;
    /// The label of the action that made it.
    std::string SourceName;
    std::string TraceId;

    /// For a number that is no member, these give `Noraml` and `InApp`.
    IAPType IapType() const;
    CorvanePayType PayType() const;

    /// With its ids and its time settled, so that it gives the same record whenever it is replayed.
    IAPTestOrderData Stamped(std::string_view traceTag, int step) const;
    CorvanePayData ToPayData(CallBackStatus status) const;
    static IAPTestOrderData Of(const CorvanePayData& data, IAPType type);

    void Fields(JsonFields& json);
};

/// An answer that is still to be given.
struct IAPTestDelayOrderData {
    std::string QueueId, TriggerSource;
    /// It comes as a recheck, not as the answer to the purchase.
    bool UseRecheckFlow = true;
    CallBackStatus CallBackStatusValue{};
    int64_t DueTimeUtcTicks = 0;
    IAPTestOrderData OrderData;

    /// Success, for a number that is no member.
    CallBackStatus Status() const;

    void Fields(JsonFields& json);
};

/// Replaces the order for the same product, or else adds it.
void PutOrder(std::vector<IAPTestOrderData>& orders, IAPTestOrderData order);

/// `value` if the enumeration has such a member.
template <NamedEnum E>
E MemberOr(E value, E fallback) {
    return std::ranges::count(EnumValues<E>(), value) > 0 ? value : fallback;
}

}  // namespace keepsake
