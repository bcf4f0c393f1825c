#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace keepsake {

/// The purchases that attribution has yet to hear of. They wait in the settings until the phone side accepts them, and
/// an order reports each of its events once, across restarts. Nothing here throws: a failure is a logged warning, and
/// what is pending stays. A stored queue that cannot be read is set aside, so that later purchases are still reported.
class SingularQueue {
public:
    /// Queues "purchase_success" and, from 10 dollars up, the event of the price's tier. Then it flushes.
    void AddPurchase(int shopId, std::string_view orderId, int purchaseNum, double priceUsd);
    /// Sends in order, up to the first that is refused.
    void Flush();

private:
    void MergeStored();
    static void SetAsideUnreadable(const std::exception& error);
    void Store() const;
    static bool Send(std::string_view payload);

    /// The payloads, by the settings key that will mark them as accepted.
    OrderedMap<std::string, std::string> _pending;
    bool _isMerged = false;
};

}  // namespace keepsake
