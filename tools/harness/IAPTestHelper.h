#pragma once

#include "engine/scene/Behaviour.h"
#include "tools/harness/IAPTestFlows.h"

namespace keepsake {

class IAPComponent;

/// The purchase harness, for trying the purchase flow with no store. It gives the `IAPTestFlows` a place in the scene:
/// it delivers delayed answers, replays at the start what the last run left to be rechecked, and follows what the game
/// decides. Its settings are its layout values. docs/tools.md lists them, and the driver's `harness` command.
///
/// It makes orders that pass as paid, so it is not linked into the game that players get.
class IAPTestHelper final : public Behaviour {
public:
    using Flow = void (IAPTestFlows::*)(IAPTestFlows::Source source);

    void Bind(Binder& layout) override;
    void Update() override;

    IAPTestFlows& Flows() { return _flows; }
    bool IsInGameTestOn() const { return _enableIAPToPayTestFlow; }

    // These three are false when they did nothing.

    bool Run(Flow flow, std::string_view source);
    /// For a flow that stands in for a purchase, which the in-game test switch forbids.
    bool RunDirectly(Flow flow, std::string_view source);
    /// Answers a purchase with the configured scene, while the in-game test switch is on.
    bool TryHandleInGameToPayTest(int shopId, CorvanePayType payType, IAPType iapType, int source,
                                  const std::string& eventId, int couponUse);

    /// The order with the product id and the price of its row in the shop's table, where the row has them.
    static IAPTestOrderData WithShopInfo(IAPTestOrderData order);
    /// Makes this the test order, as a pick from the shop's table does. `sourceName` names the pick in the log.
    void ApplyShopInfoTestConfig(int shopId, const std::string& productId, const std::string& price,
                                 const std::string& currencyCode, IAPType iapType, CorvanePayType payType,
                                 std::string_view sourceName = {});

    // The list of test orders. The last two go by the test order's shop id, and are false when it is not listed.
    void AddTestOrder();
    void ClearTestOrderList();
    bool LoadTestOrder();
    bool RemoveTestOrder();

private:
    static constexpr size_t TriggerCount = 8;

    void Start() override;
    void OnDisable() override;

    void Subscribe();
    void HandleTriggerFlags();
    bool HasStartActions() const;
    bool TryHandlePendingOrderCheckOnIAPInit();
    Routine RunStartActions();
    void TakeFromShopTable(int shopId, IAPType iapType, CorvanePayType payType);

    IAPTestFlows _flows;
    bool _enableIAPToPayTestFlow = false;
    bool _autoTriggerRestoreOnStart = false, _autoTriggerRecheckOnStart = false;
    float _autoTriggerDelaySeconds = 1;
    std::array<bool, TriggerCount> _triggers{};

    Ref<IAPComponent> _subscribedTo;
    bool _hasAutoTriggered = false;
};

}  // namespace keepsake
