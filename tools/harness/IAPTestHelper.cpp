#include "tools/harness/IAPTestHelper.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "game/data/events/StoreEvents.h"
#include "game/data/rows/StoreRows.h"
#include "game/shell/GameEntry.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

constexpr int FramesToWaitForPurchases = 120;

/// A value that runs a flow in the next frame when it is set.
struct Trigger {
    std::string_view flag;
    IAPTestHelper::Flow flow;
    std::string_view source;
};

constexpr std::array Triggers{
    Trigger{"_triggerPreparePendingOrder", &IAPTestFlows::PreparePendingOrder,
            "Manually prepare pending order and save recheck snapshot"},
    Trigger{"_triggerManualPaySuccess", &IAPTestFlows::PaySuccess, "Manual payment success"},
    Trigger{"_triggerManualPayFail", &IAPTestFlows::PayFail, "Manual payment failure"},
    Trigger{"_triggerRandomDelayPaySuccess", &IAPTestFlows::DelayedPaySuccess, "Delayed payment success"},
    Trigger{"_triggerManualRestore", &IAPTestFlows::Restore, "Manual restore purchases"},
    Trigger{"_triggerManualRecheck", &IAPTestFlows::Recheck, "Manual recheck callback"},
    Trigger{"_triggerPrintPendingOrders", &IAPTestFlows::PrintPendingOrders, "Manually print pending orders"},
    Trigger{"_triggerClearCurrentPendingOrder", &IAPTestFlows::ClearCurrentPendingOrder, "Clear pending orders"},
};

// Until the component has read its orders, planting one would overwrite them, and an answer would find none.
bool ArePurchasesReady() {
    return GameEntry::IAP && GameEntry::IAP->IsInitialized();
}

void BindOrder(Binder& layout, IAPTestOrderData& order) {
    layout.Value("_testShopId", order.ShopId);
    layout.Value("_testIapType", order.IapTypeValue);
    layout.Value("_testPayType", order.PayTypeValue);
    layout.Value("_testProductId", order.ProductId);
    layout.Value("_customOrderId", order.OrderId);
    layout.Value("_forceOrderIdContainGPA", order.ForceOrderIdContainGPA);
    layout.Value("_useCustomPurchaseTime", order.UseCustomPurchaseTime);
    layout.Value("_customPurchaseTime", order.PurchaseTime);
    layout.Value("_testPrice", order.Price);
    layout.Value("_testCurrencyCode", order.CurrencyCode);
    layout.Value("_testQuantity", order.Quantity);
}

void BindFlows(Binder& layout, IAPTestFlows::Settings& settings) {
    layout.Value("_configuredPaySceneType", settings.configuredPaySceneType);
    layout.Value("_clearSamePendingOrderBeforePrepare", settings.clearSamePendingOrderBeforePrepare);
    layout.Value("_autoPreparePendingOrderBeforePayFlow", settings.autoPreparePendingOrderBeforePayFlow);
    layout.Value("_autoPreparePendingOrderBeforeRecheckFlow", settings.autoPreparePendingOrderBeforeRecheckFlow);
    layout.Value("_printPendingOrdersBeforeTrigger", settings.printPendingOrdersBeforeTrigger);
    layout.Value("_printPendingOrdersAfterTrigger", settings.printPendingOrdersAfterTrigger);
    layout.Value("_useRandomDelay", settings.useRandomDelay);
    layout.Value("_fixedDelaySeconds", settings.fixedDelaySeconds);
    layout.Value("_delayMinSeconds", settings.delayMinSeconds);
    layout.Value("_delayMaxSeconds", settings.delayMaxSeconds);
    layout.Value("_delaySuccessUseRecheckFlow", settings.delaySuccessUseRecheckFlow);
}

}  // namespace

void IAPTestHelper::Bind(Binder& layout) {
    BindOrder(layout, _flows.settings.testOrder);
    BindFlows(layout, _flows.settings);
    layout.Value("_enableIAPToPayTestFlow", _enableIAPToPayTestFlow);
    layout.Value("_autoTriggerRestoreOnStart", _autoTriggerRestoreOnStart);
    layout.Value("_autoTriggerRecheckOnStart", _autoTriggerRecheckOnStart);
    layout.Value("_autoTriggerDelaySeconds", _autoTriggerDelaySeconds);
    static_assert(Triggers.size() == TriggerCount);
    for (size_t i = 0; i < TriggerCount; ++i) layout.Value(Triggers[i].flag, _triggers[i]);
}

void IAPTestHelper::Start() {
    _flows.memory.Load(_flows.log);
    TryHandlePendingOrderCheckOnIAPInit();
}

void IAPTestHelper::Update() {
    if (!_subscribedTo && GameEntry::IAP) Subscribe();
    HandleTriggerFlags();
    if (!_flows.memory.DelayedOrders().empty() && ArePurchasesReady()) _flows.DispatchDueOrders();
}

void IAPTestHelper::OnDisable() {
    if (std::exchange(_subscribedTo, nullptr) && GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void IAPTestHelper::Subscribe() {
    _subscribedTo = GameEntry::IAP;
    GameEntry::IAP->TryHandlePendingOrderCheckOnIAPInit = {
        this, [this](bool& handled) { handled = TryHandlePendingOrderCheckOnIAPInit(); }};
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(this, [this](const IAPSuccessEventArgs& event) {
        if (event.payData)
            _flows.OnOrderDecided("Received IAP success event", *event.payData, event.iapType, event.isRestore);
    });
    GameEntry::Event->Subscribe<OnIAPFailEventArgs>(this, [this](const OnIAPFailEventArgs& event) {
        if (event.payData) _flows.OnOrderDecided("Received IAP failure event", *event.payData, event.iapType, false);
    });
    _flows.log.Write("Subscribe to IAP events", "Subscribed to payment success and failure events.");
}

void IAPTestHelper::HandleTriggerFlags() {
    for (size_t i = 0; i < TriggerCount; ++i)
        if (std::exchange(_triggers[i], false) && !_enableIAPToPayTestFlow) Run(Triggers[i].flow, Triggers[i].source);
}

bool IAPTestHelper::Run(Flow flow, std::string_view source) {
    if (!ArePurchasesReady()) {
        _flows.log.Write("IAP test helper", "GameEntry.IAP is not initialized.");
        return false;
    }
    (_flows.*flow)(source);
    return true;
}

bool IAPTestHelper::RunDirectly(Flow flow, std::string_view source) {
    if (!_enableIAPToPayTestFlow) return Run(flow, source);
    _flows.log.Write(
        source,
        "In-game payment testing is enabled. Use an in-game purchase entry; direct editor actions are disabled.");
    return false;
}

bool IAPTestHelper::HasStartActions() const {
    return _autoTriggerRestoreOnStart || _autoTriggerRecheckOnStart || !_flows.memory.RestartFlags().empty();
}

bool IAPTestHelper::TryHandlePendingOrderCheckOnIAPInit() {
    if (!IsRunning() || !HasStartActions()) return false;
    if (!std::exchange(_hasAutoTriggered, true)) StartRoutine(RunStartActions());
    return true;
}

Routine IAPTestHelper::RunStartActions() {
    constexpr char Source[] = "Automatic startup test flow";
    if (_autoTriggerDelaySeconds > 0) co_await RealSeconds(_autoTriggerDelaySeconds);
    for (int frame = 0; frame < FramesToWaitForPurchases && !ArePurchasesReady(); ++frame) co_await NextFrame();
    if (!ArePurchasesReady()) {
        _hasAutoTriggered = false;
        co_return _flows.log.Write(
            Source,
            "Timed out waiting for IAPComponent initialization; automatic restore and recheck were not executed.");
    }

    if (const size_t flags = _flows.memory.RestartFlags().size(); flags > 0) {
        _flows.log.Write(
            Source, Format("Detected pay-then-restart recheck flags, count={0}, preparing automatic recheck.", flags));
        _flows.Recheck("Simulate pay then restart, automatic startup recheck");
        _flows.memory.ClearRestartFlags();
    }
    if (_autoTriggerRestoreOnStart) _flows.Restore("Automatic restore purchases");
    if (_autoTriggerRecheckOnStart) _flows.Recheck("Automatic recheck callback");
}

bool IAPTestHelper::TryHandleInGameToPayTest(int shopId, CorvanePayType payType, IAPType iapType, int source,
                                             const std::string& eventId, int couponUse) {
    if (!_enableIAPToPayTestFlow) return false;
    TakeFromShopTable(shopId, iapType, payType);
    _flows.log.Write(
        "In-game purchase entered test flow",
        Format("PayScene={0}, ShopId={1}, IAPType={2}, PayType={3}, Source={4}, EventId={5}, coupon_use={6}",
               IAPTestLog::Name(_flows.settings.configuredPaySceneType), shopId, IAPTestLog::Name(iapType),
               IAPTestLog::Name(payType), source, eventId, couponUse));
    return Run(&IAPTestFlows::RunConfiguredPayScene, "In-game purchase");
}

void IAPTestHelper::ApplyShopInfoTestConfig(int shopId, const std::string& productId, const std::string& price,
                                            const std::string& currencyCode, IAPType iapType, CorvanePayType payType,
                                            std::string_view sourceName) {
    IAPTestOrderData& order = _flows.settings.testOrder;
    order.ShopId = shopId;
    order.ProductId = productId;
    order.Price = price;
    order.CurrencyCode = currencyCode;
    order.IapTypeValue = iapType;
    order.PayTypeValue = payType;
    _flows.log.Write("Apply ShopInfo test config",
                     Format("Source={0}, ShopId={1}, ProductId={2}, IAPType={3}, PayType={4}, Price={5} {6}",
                            sourceName.empty() ? "ShopInfo quick selection" : sourceName, shopId, productId,
                            IAPTestLog::Name(iapType), IAPTestLog::Name(payType), price, currencyCode));
}

IAPTestOrderData IAPTestHelper::WithShopInfo(IAPTestOrderData order) {
    const auto* row = ArePurchasesReady() ? GameEntry::DataTable->FindRow<CorvaneShopInfo>(order.ShopId) : nullptr;
    if (!row) return order;
    if (!row->SKUID.empty()) order.ProductId = row->SKUID;
    if (!row->LocalPrice.empty()) order.Price = row->LocalPrice;
    if (!row->LocalPriceUnit.empty()) order.CurrencyCode = row->LocalPriceUnit;
    return order;
}

void IAPTestHelper::TakeFromShopTable(int shopId, IAPType iapType, CorvanePayType payType) {
    IAPTestOrderData& order = _flows.settings.testOrder;
    order.ShopId = shopId;
    order.IapTypeValue = iapType;
    order.PayTypeValue = payType;
    order = WithShopInfo(order);
}

void IAPTestHelper::AddTestOrder() {
    PutOrder(_flows.settings.testOrderDataList, _flows.settings.testOrder);
    _flows.log.Write("Add test order", IAPTestLog::OrderSummary(_flows.settings.testOrder));
}

void IAPTestHelper::ClearTestOrderList() {
    _flows.settings.testOrderDataList.clear();
    _flows.log.Write("Clear test order list", "The test order list is empty.");
}

bool IAPTestHelper::LoadTestOrder() {
    IAPTestFlows::Settings& settings = _flows.settings;
    const auto listed =
        std::ranges::find(settings.testOrderDataList, settings.testOrder.ShopId, &IAPTestOrderData::ShopId);
    if (listed == settings.testOrderDataList.end()) return false;
    settings.testOrder = *listed;
    _flows.log.Write("Load test order", IAPTestLog::OrderSummary(*listed));
    return true;
}

bool IAPTestHelper::RemoveTestOrder() {
    const int shopId = _flows.settings.testOrder.ShopId;
    if (std::erase_if(_flows.settings.testOrderDataList, [&](const auto& order) { return order.ShopId == shopId; }) ==
        0)
        return false;
    _flows.log.Write("Remove test order", Format("ShopId={0}", shopId));
    return true;
}

}  // namespace keepsake
