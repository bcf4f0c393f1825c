/*
 * Holds the orders in memory and writes them all to the settings at each change, with the shop id
 * as text and the type alone as the value. Load rebuilds them at start, while Place and Remove
 * pass each change on to SavePayData. Putting the settings on disk is left to the caller.
 */
#include "game/store/purchases/PendingOrders.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/data/Constant.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {
namespace {

using StoredOrders = OrderedMap<std::string, IAPType>;

StoredOrders ReadStoredOrders() {
    try {
        return GameEntry::Setting->GetObject<StoredOrders>(Constant::Setting::IAPurchaseData).value_or(StoredOrders());
    } catch (const JsonError& error) {
        Log::Warning(Format("The pending orders are damaged and are ignored: {0}", error.what()));
        return {};
    }
}

}  // namespace

void PendingOrders::Load(const PriceOf& priceOf) {
    _orders.Clear();
    for (const auto& [key, type] : ReadStoredOrders()) {
        // An entry skipped here is also missing from the next SavePayData, which writes only what
        // is in memory.
        if (const auto shopID = TryParse<int>(key))
            _orders.Set(*shopID,
                        {.type = type, .isFromEarlierRun = true, .priceAmountMicros = priceOf ? priceOf(*shopID) : 0});
        else
            Log::Warning(Format("A pending order has no shop id and is ignored: {0}", key));
    }
}

void PendingOrders::Place(int shopID, IAPType type, int source, std::string eventId, int couponUse,
                          float priceAmountMicros) {
    // Asked before operator[], which adds a missing entry and would make every order look like a
    // retry.
    const bool isRetry = _orders.Contains(shopID);
    PendingOrder& order = _orders[shopID];
    // The old flag is read before the assignment overwrites it. An order found at start and then
    // placed again thus has both isFromEarlierRun and isRetried set.
    order = {type, order.isFromEarlierRun, isRetry, source, std::move(eventId), couponUse, priceAmountMicros};
    SavePayData();
}

bool PendingOrders::Remove(int shopID) {
    if (!_orders.Remove(shopID)) return false;
    SavePayData();
    return true;
}

std::optional<PendingOrder> PendingOrders::Find(int shopID) const {
    const PendingOrder* order = _orders.Find(shopID);
    return order ? std::optional(*order) : std::nullopt;
}

void PendingOrders::SavePayData() const {
    StoredOrders stored;
    for (const auto& [shopID, order] : _orders) stored.Set(ToString(shopID), order.type);
    GameEntry::Setting->SetObject(Constant::Setting::IAPurchaseData, stored);
}

}  // namespace keepsake
