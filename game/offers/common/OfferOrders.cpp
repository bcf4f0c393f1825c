/*
 * Passes offer purchases to the store component and answers questions about open orders from the
 * saved records.
 */
#include "game/offers/common/OfferOrders.h"

#include <algorithm>

#include "framework/platform/records/CorvanePayData.h"
#include "game/shell/GameEntry.h"
#include "game/store/purchases/IAPComponent.h"

namespace keepsake {

namespace {

constexpr int OfferPurchaseSource = 1;

// Loads afresh on each call, so an answer follows what is saved now.
PendingOrders StoredOrders() {
    PendingOrders orders;
    orders.Load();
    return orders;
}

}  // namespace

void PayForOffer(int payId, IAPType type, const std::string& eventId) {
    GameEntry::IAP->ToPay(payId, CorvanePayType::InApp, type, OfferPurchaseSource, eventId);
}

bool HasOpenOrder(IAPType type) {
    const PendingOrders orders = StoredOrders();
    return std::ranges::any_of(orders.All(), [type](const auto& order) { return order.second.type == type; });
}

// Looks up the product first, then compares types: an order for payId under another type gives
// false.
bool HasOpenOrder(IAPType type, int payId) {
    const std::optional<PendingOrder> order = StoredOrders().Find(payId);
    return order && order->type == type;
}

}  // namespace keepsake
