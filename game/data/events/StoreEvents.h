#pragma once

#include <memory>
#include <string>

#include "game/data/enums/StoreEnums.h"

// News of purchases, draws and coupons. They are queued unless said otherwise.
namespace keepsake {

struct CorvanePayData;

/// At once: a purchase is paid for. Each listener grants the rewards of its own `iapType`.
struct IAPSuccessEventArgs {
    IAPType iapType = IAPType::Shop;
    int shopID = 0;
    std::shared_ptr<const CorvanePayData> payData;
    bool isRestore = false;
    IAPRewardDeliveryType rewardDeliveryType = IAPRewardDeliveryType::Normal;

    bool isRecoveryReward() const { return rewardDeliveryType == IAPRewardDeliveryType::RecheckRecovery; }
};

struct OnIAPFailEventArgs {
    IAPType iapType = IAPType::Shop;
    int shopID = 0;
    std::shared_ptr<const CorvanePayData> payData;
    bool isRestore = false;
};

/// At once: a paid item of the shop was delivered.
struct ShopItemPurchasedEventArgs {
    int PayId = 0;
    keepsake::ShopItemType ShopItemType{};
    std::string Price;
    std::string PriceUnit;
};

/// A draw was shown, or a free one became available.
struct ShopPrizeDrawEventArgs {};

struct CouponEvent {
    CouponEventType EventType{};
};

}  // namespace keepsake
