#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake {

/// A purchase that was started and has not been decided. Only its type outlives the run.
struct PendingOrder {
    IAPType type = IAPType::Shop;
    /// It was found in the settings at start.
    bool isFromEarlierRun = false;
    /// The product was asked for again while this order stood, so a refusal answers only the latest request: an earlier
    /// one may have been paid.
    bool isRetried = false;

    // What the reports say of it.
    int source = 1;
    std::string eventId = "0";
    int couponUse = 1;
    /// In millionths of the store's currency, as the shop listed it when the order was placed or found.
    float priceAmountMicros = 0;
};

/// The pending orders by shop id, at most one for each, kept in the settings as {"3":0,"75":8}.
class PendingOrders {
public:
    /// A product's price for the reports, by shop id.
    using PriceOf = std::function<float(int)>;

    /// Damaged text is logged and counts as no orders. Without `priceOf` the orders found have no price.
    void Load(const PriceOf& priceOf = {});

    /// Replaces the details of an order that stands already.
    void Place(int shopID, IAPType type, int source, std::string eventId, int couponUse, float priceAmountMicros);
    /// False when there was none.
    bool Remove(int shopID);

    std::optional<PendingOrder> Find(int shopID) const;
    const OrderedMap<int, PendingOrder>& All() const { return _orders; }

private:
    void SavePayData() const;

    OrderedMap<int, PendingOrder> _orders;
};

}  // namespace keepsake
