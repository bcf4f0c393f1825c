#include "tools/harness/IAPTestLog.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

namespace {

template <class E>
using Names = OrderedMap<E, std::string_view>;

const Names<IAPType> TypeNames{{IAPType::Shop, "Shop"},
                               {IAPType::Noraml, "Normal product"},
                               {IAPType::Gift, "Gift pack"},
                               {IAPType::ImgPack, "Image pack"},
                               {IAPType::Sub, "Subscription"},
                               {IAPType::DailyPack, "Daily pack"},
                               {IAPType::DailyChallenge, "Daily challenge"},
                               {IAPType::ReserveGold, "Piggy bank"},
                               {IAPType::LevelGift, "Level pack"},
                               {IAPType::LinkPack, "Linked pack"},
                               {IAPType::LimitPack, "Limited-time pack"},
                               {IAPType::FailLimitPack, "Failure pack"},
                               {IAPType::Christmas, "Christmas event"}};

const Names<CorvanePayType> PayTypeNames{{CorvanePayType::InApp, "In-app purchase"},
                                         {CorvanePayType::Sku, "Subscription"},
                                         {CorvanePayType::NotConsumable, "Non-consumable"}};

const Names<CallBackStatus> StatusNames{
    {CallBackStatus::CALL_SUCCESS, "Success"}, {CallBackStatus::CALL_FALIED, "Failed"},
    {CallBackStatus::CALL_SURE, "Confirmed"},  {CallBackStatus::CALL_CANCEL, "Cancelled"},
    {CallBackStatus::CALL_GO, "Go"},           {CallBackStatus::CALL_LOADFALIED, "Load failed"},
    {CallBackStatus::CALL_ERROR, "Error"},     {CallBackStatus::CALL_AD_SHOW, "Ad shown"}};

const Names<IAPTestPaySceneType> SceneNames{
    {IAPTestPaySceneType::ImmediateSuccess, "Immediate success"},
    {IAPTestPaySceneType::ImmediateFail, "Immediate failure"},
    {IAPTestPaySceneType::DelaySuccessPaymentReturn, "Delayed success - payment callback"},
    {IAPTestPaySceneType::DelaySuccessRecheckReturn, "Delayed success - recheck callback"},
    {IAPTestPaySceneType::DelayFail, "Delayed failure"},
    {IAPTestPaySceneType::PayThenRestartRecheck, "Pay then restart - recheck on next startup"}};

template <class E>
std::string NameWithMember(const Names<E>& names, E value) {
    const std::string_view* name = names.Find(value);
    return name ? Format("{0}({1})", *name, value) : EnumName(value);
}

}  // namespace

void IAPTestLog::Write(std::string_view label, std::string_view content) {
    _lastTestLog.push_front(Format("[{0}] {1}\n{2}", ++_testStepIndex, label, content));
    CorvaneDebug::LogD("[IAP Test Helper] {0}", _lastTestLog.front());
}

std::string IAPTestLog::LastTestLog() const {
    return Join(_lastTestLog, "\n\n");
}

std::vector<std::string> IAPTestLog::EntriesAfter(int step) const {
    const auto count = static_cast<size_t>(std::clamp(_testStepIndex - step, 0, static_cast<int>(_lastTestLog.size())));
    return {_lastTestLog.rend() - static_cast<std::ptrdiff_t>(count), _lastTestLog.rend()};
}

std::string IAPTestLog::SubLabel(std::string_view action, std::string_view step) {
    return Format("{0} - {1}", action, step);
}

std::string IAPTestLog::Name(IAPType type) {
    return NameWithMember(TypeNames, type);
}

std::string IAPTestLog::Name(CorvanePayType type) {
    return NameWithMember(PayTypeNames, type);
}

std::string IAPTestLog::Name(CallBackStatus status) {
    return NameWithMember(StatusNames, status);
}

std::string IAPTestLog::Name(IAPTestPaySceneType scene) {
    const std::string_view* name = SceneNames.Find(scene);
    return name ? std::string(*name) : EnumName(scene);
}

std::string IAPTestLog::OrderSummary(const IAPTestOrderData& order) {
    return Format("ShopId={0}, IAPType={1}, PayType={2}, ProductId={3}, OrderId={4}, Price={5} {6}, Quantity={7}",
                  order.ShopId, Name(order.IapType()), Name(order.PayType()), order.ProductId, order.OrderId,
                  order.Price, order.CurrencyCode, order.Quantity);
}

std::string IAPTestLog::RecordSummary(const CorvanePayData& data, std::string_view traceId, IAPType type,
                                      bool isRestore) {
    return Format(
        "TraceId={0}, Flow={1}, ShopId={2}, IAPType={3}, PayType={4}, CallbackStatus={5}, ProductId={6}, OrderId={7}, "
        "PurchaseTime={8}, Price={9} {10}, Quantity={11}",
        traceId, isRestore ? "Restore" : "Payment/Recheck", data.mPayId, Name(type), Name(data.mPayType),
        Name(data.mStatus), data.mProductId, data.mOrderId, data.mPurchaseTime, data.mPrice, data.mPriceCurrencyCode,
        data.mQuantity);
}

}  // namespace keepsake
