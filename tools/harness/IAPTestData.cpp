#include "tools/harness/IAPTestData.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace keepsake {

IAPType IAPTestOrderData::IapType() const {
    return MemberOr(IapTypeValue, IAPType::Noraml);
}

CorvanePayType IAPTestOrderData::PayType() const {
    return MemberOr(PayTypeValue, CorvanePayType::InApp);
}

IAPTestOrderData IAPTestOrderData::Stamped(std::string_view traceTag, int step) const {
    const DateTime now = Clock::UtcNow();
    IAPTestOrderData order = *this;
    if (ProductId.empty()) order.ProductId = Format("iap_test_product_{0}", ShopId);
    if (OrderId.empty())
        order.OrderId = Format("{0}-{1}-{2}-{3}-{4:yyyyMMddHHmmssfff}", ForceOrderIdContainGPA ? "GPA.TEST" : "TEST",
                               ShopId, traceTag, step, now);
    if (!UseCustomPurchaseTime) order.PurchaseTime = now.ToUnixMilliseconds();
    order.UseCustomPurchaseTime = true;
    order.Quantity = std::max(Quantity, 1);
    if (TraceId.empty()) order.TraceId = Format("IAP_TEST_{0}_{1}_{2:yyyyMMddHHmmssfff}", traceTag, ShopId, now);
    return order;
}

CorvanePayData IAPTestOrderData::ToPayData(CallBackStatus status) const {
    CorvanePayData data;
    data.mPayId = ShopId;
    data.mPayType = data.mType = PayType();
    data.mStatus = status;
    data.mProductId = ProductId;
    data.mOrderId = OrderId;
    data.mPurchaseTime = PurchaseTime;
    data.mPrice = Price;
    data.mPriceCurrencyCode = CurrencyCode;
    data.mQuantity = Quantity;
    return data;
}

IAPTestOrderData IAPTestOrderData::Of(const CorvanePayData& data, IAPType type) {
    return {.ShopId = data.mPayId,
            .IapTypeValue = type,
            .PayTypeValue = data.mPayType,
            .ProductId = data.mProductId,
            .OrderId = data.mOrderId,
            .UseCustomPurchaseTime = data.mPurchaseTime > 0,
            .PurchaseTime = data.mPurchaseTime,
            .Price = data.mPrice,
            .CurrencyCode = data.mPriceCurrencyCode,
            .Quantity = data.mQuantity};
}

void IAPTestOrderData::Fields(JsonFields& json) {
    json("ShopId", ShopId)("IapTypeValue", IapTypeValue)("PayTypeValue", PayTypeValue);
    json("ProductId", ProductId)("OrderId", OrderId)("ForceOrderIdContainGPA", ForceOrderIdContainGPA);
    json("UseCustomPurchaseTime", UseCustomPurchaseTime)("PurchaseTime", PurchaseTime);
    json("Price", Price)("CurrencyCode", CurrencyCode)("Quantity", Quantity);
    json("SourceName", SourceName)("TraceId", TraceId);
}

CallBackStatus IAPTestDelayOrderData::Status() const {
    return MemberOr(CallBackStatusValue, CallBackStatus::CALL_SUCCESS);
}

void IAPTestDelayOrderData::Fields(JsonFields& json) {
    json("QueueId", QueueId)("TriggerSource", TriggerSource)("UseRecheckFlow", UseRecheckFlow);
    json("CallBackStatusValue", CallBackStatusValue)("DueTimeUtcTicks", DueTimeUtcTicks)("OrderData", OrderData);
}

void PutOrder(std::vector<IAPTestOrderData>& orders, IAPTestOrderData order) {
    const auto same = std::ranges::find(orders, order.ShopId, &IAPTestOrderData::ShopId);
    (same == orders.end() ? orders.emplace_back() : *same) = std::move(order);
}

}  // namespace keepsake
