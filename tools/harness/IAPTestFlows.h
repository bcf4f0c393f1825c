#pragma once

#include "tools/harness/IAPTestLog.h"
#include "tools/harness/IAPTestMemory.h"

namespace keepsake {

/// Plays the store's part: it makes up pay records, and hands them to the `IAPComponent` exactly where the store's
/// would come in. Each flow acts on the test order, and logs its steps under the label `source`. They need the
/// component to be initialised.
class IAPTestFlows {
public:
    struct Settings {
        IAPTestOrderData testOrder{.ShopId = 1, .IapTypeValue = IAPType::Sub, .PayTypeValue = CorvanePayType::Sku};
        /// For the flows that take several; at most one for each product.
        std::vector<IAPTestOrderData> testOrderDataList;
        IAPTestPaySceneType configuredPaySceneType = IAPTestPaySceneType::ImmediateSuccess;
        bool clearSamePendingOrderBeforePrepare = false;
        bool autoPreparePendingOrderBeforePayFlow = true, autoPreparePendingOrderBeforeRecheckFlow = true;
        bool printPendingOrdersBeforeTrigger = true, printPendingOrdersAfterTrigger = true;
        bool useRandomDelay = false;
        float fixedDelaySeconds = 3, delayMinSeconds = 1, delayMaxSeconds = 5;
        bool delaySuccessUseRecheckFlow = true;
    };
    using Source = std::string_view;

    Settings settings;
    IAPTestLog log;
    IAPTestMemory memory;

    /// Plants it as pending, as the start of a purchase would, and saves its snapshot.
    void PreparePendingOrder(Source source);
    void PrepareListedOrders(Source source);

    void PaySuccess(Source source);
    void PayFail(Source source);
    void DelayedPaySuccess(Source source);
    void RunConfiguredPayScene(Source source);
    void Restore(Source source);
    /// Of the snapshots; with none, of the listed orders; with none of those either, of the test order.
    void Recheck(Source source);
    void RecheckListedOrders(Source source);
    void DispatchDueOrders();

    void PrintPendingOrders(Source source);
    /// With all that is remembered of it.
    void ClearCurrentPendingOrder(Source source);
    void ClearSnapshots(Source source);

    /// The game has decided an order, so what was remembered of it is stale.
    void OnOrderDecided(Source source, const CorvanePayData& data, IAPType type, bool isRestore);

private:
    enum class Entry { PayResult, Recheck, Restore };

    void AnswerNow(Source source, std::string_view traceTag, CallBackStatus status);
    void AnswerLater(Source source, std::string_view traceTag, CallBackStatus status, Entry entry);
    void PayThenRestart(Source source);
    void Replay(Source source, std::vector<IAPTestOrderData> orders, std::string_view traceTag, bool prepare);
    float DrawDelay() const;

    /// Gives the stamped test order.
    IAPTestOrderData BeforeTrigger(Source source, std::string_view traceTag, bool plant);
    void AfterTrigger(Source source);
    IAPTestOrderData Stamp(IAPTestOrderData order, Source source, std::string_view traceTag);
    void Plant(Source source, const IAPTestOrderData& order);
    void Prepare(Source source, const IAPTestOrderData& order);
    void Forget(int shopId);
    void Send(Source source, const IAPTestOrderData& order, CallBackStatus status, Entry entry);
    void PrintPending(Source source, std::string_view countPattern);

    std::string _lastTraceId;
};

}  // namespace keepsake
