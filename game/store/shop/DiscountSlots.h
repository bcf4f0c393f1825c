#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/store/shop/GoldShopInfo.h"

namespace keepsake {

/// The shop's daily discounts. Each slot is a group of weighted offers, of which one is drawn for the day and can be
/// bought a few times. Picks and counts are in the settings, so a restart changes neither.
class DiscountSlots {
public:
    void Add(const GoldShopInfo& offer) { _groups[offer.GroupId].push_back(offer); }

    /// Draws every slot anew, once a day and only on network time.
    void EnsureDailyDiscountShopRefreshed() const;
    /// Null for an unknown slot. Offline, the slot is drawn for the device's day.
    const GoldShopInfo* TodaysOffer(int groupId) const;

    static int BoughtToday(int groupId);
    static void CountPurchase(int groupId);

private:
    const GoldShopInfo& RefreshDailyDiscountShopGroup(int groupId) const;

    OrderedMap<int, std::vector<GoldShopInfo>> _groups;
};

}  // namespace keepsake
