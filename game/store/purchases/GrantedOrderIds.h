#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// The store's order ids that have been granted, so that a paid answer the store sends again pays nothing the second
/// time. Kept in the settings beside the pending orders, and written in the same frame as the grant, so that a kill
/// cannot keep the one without the other.
class GrantedOrderIds {
public:
    /// The newest ids kept. A repeated answer comes within moments or at the next start, so a few hundred reach back
    /// far further than any store repeats itself, and the save stays small.
    static constexpr size_t Bound = 300;

    /// An empty id was never granted.
    static bool Contains(std::string_view orderId);
    /// An empty id is not kept.
    static void Remember(const std::string& orderId);
};

}  // namespace keepsake
