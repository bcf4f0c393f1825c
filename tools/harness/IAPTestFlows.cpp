#include "tools/harness/IAPTestFlows.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/shell/GameEntry.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

constexpr CallBackStatus Paid = CallBackStatus::CALL_SUCCESS, Refused = CallBackStatus::CALL_FALIED;
constexpr char PrepareTag[] = "prepare_pending_order";

size_t PendingCount() {
    return GameEntry::IAP->Orders().All().size();
}

// An order that stands is left as it is: placing it again would count as the player's second try.
void MakePending(const IAPTestOrderData& order) {
    if (GameEntry::IAP->TryGetCurrentIAPType(order.ShopId) == order.IapType()) return;
    const PendingOrder plain;
    GameEntry::IAP->Orders().Remove(order.ShopId);
    GameEntry::IAP->Orders().Place(order.ShopId, order.IapType(), plain.source, plain.eventId, plain.couponUse,
                                   GameEntry::IAP->PriceAmountMicros(order.ShopId));
    GameEntry::Setting->Save();
}

std::string OrderLabel(std::string_view source, size_t number) {
    return IAPTestLog::SubLabel(source, Format("Order {0}", number));
}

std::string NewQueueId() {
    std::string id = Random::Uuid();
    std::erase(id, '-');
    return id;
}

}  // namespace

void IAPTestFlows::PreparePendingOrder(Source source) {
    Prepare(source, BeforeTrigger(source, PrepareTag, false));
    AfterTrigger(source);
}

void IAPTestFlows::PrepareListedOrders(Source source) {
    if (settings.testOrderDataList.empty())
        return log.Write(source, "The test order list is empty; batch preparation was not executed.");
    for (size_t number = 0; const IAPTestOrderData& order : settings.testOrderDataList)
        Prepare(OrderLabel(source, ++number), Stamp(order, source, PrepareTag));
    AfterTrigger(source);
}

void IAPTestFlows::PaySuccess(Source source) {
    AnswerNow(source, "manual_pay_success", Paid);
}

void IAPTestFlows::PayFail(Source source) {
    AnswerNow(source, "manual_pay_fail", Refused);
}

void IAPTestFlows::DelayedPaySuccess(Source source) {
    AnswerLater(source, "delay_pay_success", Paid,
                settings.delaySuccessUseRecheckFlow ? Entry::Recheck : Entry::PayResult);
}

void IAPTestFlows::RunConfiguredPayScene(Source source) {
    using enum IAPTestPaySceneType;
    switch (settings.configuredPaySceneType) {
        case ImmediateSuccess: return AnswerNow(source, "configured_immediate_success", Paid);
        case ImmediateFail: return AnswerNow(source, "configured_immediate_fail", Refused);
        case DelaySuccessPaymentReturn:
            return AnswerLater(source, "configured_delay_success_payment", Paid, Entry::PayResult);
        case DelaySuccessRecheckReturn:
            return AnswerLater(source, "configured_delay_success_recheck", Paid, Entry::Recheck);
        case DelayFail: return AnswerLater(source, "configured_delay_fail", Refused, Entry::PayResult);
        case PayThenRestartRecheck: return PayThenRestart(source);
    }
}

void IAPTestFlows::AnswerNow(Source source, std::string_view traceTag, CallBackStatus status) {
    Send(source, BeforeTrigger(source, traceTag, settings.autoPreparePendingOrderBeforePayFlow), status,
         Entry::PayResult);
    AfterTrigger(source);
}

void IAPTestFlows::AnswerLater(Source source, std::string_view traceTag, CallBackStatus status, Entry entry) {
    const IAPTestOrderData order = BeforeTrigger(source, traceTag, settings.autoPreparePendingOrderBeforePayFlow);
    const bool isRecheck = entry == Entry::Recheck;
    const float delay = DrawDelay();
    if (isRecheck) memory.SaveSnapshot(order);
    memory.Enqueue({.QueueId = NewQueueId(),
                    .TriggerSource = std::string(source),
                    .UseRecheckFlow = isRecheck,
                    .CallBackStatusValue = status,
                    .DueTimeUtcTicks = Clock::UtcNow().AddSeconds(delay).Ticks(),
                    .OrderData = order});
    log.Write("Enqueue delayed order",
              Format("Source={0}, Delay={1:F2}s, CallbackEntry={2}, QueueCount={3}", source, delay,
                     isRecheck ? "RecheckReturnData" : "PaymentReturnData", memory.DelayedOrders().size()));
}

float IAPTestFlows::DrawDelay() const {
    if (!settings.useRandomDelay) return std::max(settings.fixedDelaySeconds, 0.0f);
    const float least = std::max(settings.delayMinSeconds, 0.0f);
    return Random::Range(least, std::max(least, settings.delayMaxSeconds));
}

void IAPTestFlows::DispatchDueOrders() {
    while (const auto due = memory.TakeDue(Clock::UtcNow())) {
        const Source source = due->TriggerSource;
        log.Write(source, Format("Delayed order is due; dispatching callback, remaining queue count={0}",
                                 memory.DelayedOrders().size()));
        const Entry entry = due->UseRecheckFlow && due->Status() == Paid ? Entry::Recheck : Entry::PayResult;
        Send(source, Stamp(due->OrderData, source, "delay_order_queue"), due->Status(), entry);
        AfterTrigger(source);
    }
}

void IAPTestFlows::PayThenRestart(Source source) {
    const IAPTestOrderData order =
        BeforeTrigger(source, "configured_pay_then_restart_recheck", settings.autoPreparePendingOrderBeforePayFlow);
    memory.SaveSnapshot(order);
    memory.FlagForRestart(order.ShopId);
    log.Write(source,
              "Simulated pay-then-restart recheck. No immediate success callback will be sent; restart the game to "
              "check reward delivery through recheck.");
}

void IAPTestFlows::Restore(Source source) {
    Send(source, BeforeTrigger(source, "manual_restore", false), Paid, Entry::Restore);
    AfterTrigger(source);
}

void IAPTestFlows::Recheck(Source source) {
    if (!memory.Snapshots().empty()) return Replay(source, memory.Snapshots(), "saved_snapshot_recheck", false);
    if (!settings.testOrderDataList.empty()) return RecheckListedOrders(source);

    const auto order = BeforeTrigger(source, "manual_recheck", settings.autoPreparePendingOrderBeforeRecheckFlow);
    memory.SaveSnapshot(order);
    log.Write(IAPTestLog::SubLabel(source, "Generate new recheck snapshot"), IAPTestLog::OrderSummary(order));
    Send(source, order, Paid, Entry::Recheck);
    AfterTrigger(source);
}

void IAPTestFlows::RecheckListedOrders(Source source) {
    if (settings.testOrderDataList.empty()) return log.Write(source, "No order data is available for batch recheck.");
    Replay(source, settings.testOrderDataList, "batch_recheck", settings.autoPreparePendingOrderBeforeRecheckFlow);
}

// The list is a copy, since each delivery takes its order out of the snapshots.
void IAPTestFlows::Replay(Source source, std::vector<IAPTestOrderData> orders, std::string_view traceTag,
                          bool prepare) {
    for (size_t number = 0; const IAPTestOrderData& stored : orders) {
        const std::string label = OrderLabel(source, ++number);
        const IAPTestOrderData order = Stamp(stored, source, traceTag);
        if (prepare) {
            Prepare(label + " preparation", order);
        } else {
            MakePending(order);
            log.Write(label + " restore pending mapping",
                      Format("Restored pending order from recheck snapshot, ShopId={0}, IAPType={1}", order.ShopId,
                             IAPTestLog::Name(order.IapType())));
        }
        log.Write(label, Format("Replaying recheck order {0}/{1}.", number, orders.size()));
        Send(label, order, Paid, Entry::Recheck);
    }
    AfterTrigger(source);
}

void IAPTestFlows::PrintPendingOrders(Source source) {
    PrintPending(source, "Current pending order count={0}");
}

void IAPTestFlows::ClearCurrentPendingOrder(Source source) {
    const int shopId = settings.testOrder.ShopId;
    Forget(shopId);
    memory.RemoveRestartFlag(shopId);
    log.Write(source, Format("Cleared pending order for current test product, ShopId={0}", shopId));
}

void IAPTestFlows::ClearSnapshots(Source source) {
    memory.ClearSnapshots();
    memory.ClearRestartFlags();
    log.Write(source, "Cleared the recheck snapshots and the restart flags.");
}

void IAPTestFlows::OnOrderDecided(Source source, const CorvanePayData& data, IAPType type, bool isRestore) {
    log.Write(source,
              Format("TraceId={0}, ShopId={1}, IAPType={2}, IsRestore={3}, ProductId={4}, OrderId={5}", _lastTraceId,
                     data.mPayId, IAPTestLog::Name(type), isRestore ? "Yes" : "No", data.mProductId, data.mOrderId));
    memory.RemoveDelayedOrders(data.mPayId);
    if (isRestore) return;
    memory.RemoveSnapshot(data.mPayId);
    memory.RemoveRestartFlag(data.mPayId);
}

IAPTestOrderData IAPTestFlows::BeforeTrigger(Source source, std::string_view traceTag, bool plant) {
    if (settings.clearSamePendingOrderBeforePrepare) {
        Forget(settings.testOrder.ShopId);
        log.Write(source, Format("Cleared old pending order before trigger, ShopId={0}", settings.testOrder.ShopId));
    }
    if (settings.printPendingOrdersBeforeTrigger) PrintPending(source, "Pending order count before trigger={0}");
    if (plant) Plant(IAPTestLog::SubLabel(source, "Prepare pending order"), settings.testOrder);
    return Stamp(settings.testOrder, source, traceTag);
}

void IAPTestFlows::AfterTrigger(Source source) {
    if (settings.printPendingOrdersAfterTrigger) PrintPending(source, "Pending order count after trigger={0}");
}

IAPTestOrderData IAPTestFlows::Stamp(IAPTestOrderData order, Source source, std::string_view traceTag) {
    if (order.Price.empty()) order.Price = settings.testOrder.Price;
    if (order.CurrencyCode.empty()) order.CurrencyCode = settings.testOrder.CurrencyCode;
    order.SourceName = source;
    order = order.Stamped(traceTag, log.Step());
    _lastTraceId = order.TraceId;
    return order;
}

void IAPTestFlows::Plant(Source source, const IAPTestOrderData& order) {
    MakePending(order);
    log.Write(source, Format("Saved pending order, ShopId={0}, IAPType={1}, Current pending order count={2}",
                             order.ShopId, IAPTestLog::Name(order.IapType()), PendingCount()));
}

void IAPTestFlows::Prepare(Source source, const IAPTestOrderData& order) {
    Plant(source, order);
    memory.SaveSnapshot(order);
}

void IAPTestFlows::Forget(int shopId) {
    GameEntry::IAP->RemoveOrder(shopId);
    memory.RemoveDelayedOrders(shopId);
    memory.RemoveSnapshot(shopId);
}

void IAPTestFlows::Send(Source source, const IAPTestOrderData& order, CallBackStatus status, Entry entry) {
    IAPComponent& purchases = *GameEntry::IAP;
    const CorvanePayData data = order.ToPayData(status);
    const IAPType type = purchases.TryGetCurrentIAPType(order.ShopId).value_or(order.IapType());
    log.Write(source, IAPTestLog::RecordSummary(data, _lastTraceId, type, entry == Entry::Restore));
    switch (entry) {
        case Entry::PayResult: return purchases.PaymentReturnData(data);
        case Entry::Recheck: return purchases.RecheckReturnData(data);
        case Entry::Restore: return purchases.PaymentRestoreData(data);
    }
}

void IAPTestFlows::PrintPending(Source source, std::string_view countPattern) {
    log.Write(source, Format(countPattern, PendingCount()));
    GameEntry::IAP->PrintData();
}

}  // namespace keepsake
