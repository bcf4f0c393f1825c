#pragma once

#include <set>

#include "desktop/sdk/OrderLedger.h"
#include "engine/core/Ref.h"

namespace keepsake {

class ProcedureComponent;
class StandInSdk;

/// The stand-in's store, which sells the rows of the shop table and takes no money.
///
/// The game never acknowledges an order, so the store watches its settings: the game lists a product there as pending
/// before it asks to pay, and takes it off in the same write that stores the reward. An order is settled once the file
/// no longer lists it. Until then it is rechecked at every start, and a paid one blocks a second sale of its product.
class TestStore final : public Object {
public:
    explicit TestStore(StandInSdk& sdk);

    const OrderLedger& Ledger() const { return _ledger; }
    void Buy(int payId, CorvanePayType payType);

private:
    using Order = OrderLedger::Order;

    void WatchGame();
    void Greet();
    void SendPriceList();
    void SendRechecks();
    void Settle();

    void Conclude(Order order, bool pay);
    void Refuse(int payId, CorvanePayType payType, CallBackStatus status, std::string reason);
    /// Oldest first. They are copies, so the ledger may change while they are walked.
    std::vector<Order> Unsettled() const;
    /// The order that makes the product the player's already: one that is not delivered yet, or one that lasts.
    const Order* OwningOrder(int payId) const;

    StandInSdk& _sdk;
    OrderLedger _ledger;
    /// Of the game that has had the price list. A restart within the process makes a new one.
    Ref<ProcedureComponent> _greeted;
    bool _owesRechecks = false;
    /// The products whose orders are waiting for Buy or Cancel.
    std::set<int> _undecided;
};

}  // namespace keepsake
