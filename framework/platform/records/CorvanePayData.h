#pragma once

#include "framework/platform/CorvaneModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

// What the phone's store says about its products and about purchases.
namespace keepsake {

/// A consumable, a subscription, or something owned for good. 0 means that none was given.
KEEPSAKE_ENUM(CorvanePayType, InApp = 1, Sku = 2, NotConsumable = 3);

/// The result of a purchase, or a product with its price.
struct CorvanePayData : CorvaneModelBase {
    /// The shop id that the purchase was started with.
    int mPayId = 0;
    /// As it was asked for, and as the store classes it.
    CorvanePayType mPayType{}, mType{};
    CallBackStatus mStatus{};
    std::string mProductId;
    /// Ready to be shown.
    std::string mPrice;
    int64_t mPurchaseTime = 0;
    int64_t mPriceAmountMicros = 0;
    std::string mPriceCurrencyCode;
    int mQuantity = 0;
    /// After a failure, the store's error text.
    std::string mOrderId;

    void Fields(JsonFields& json) {
        json("mPayId", mPayId)("mPayType", mPayType)("mType", mType)("mStatus", mStatus);
        json("mProductId", mProductId)("mPrice", mPrice)("mPurchaseTime", mPurchaseTime);
        json("mPriceAmountMicros", mPriceAmountMicros)("mPriceCurrencyCode", mPriceCurrencyCode);
        json("mQuantity", mQuantity)("mOrderId", mOrderId);
    }
};

struct CorvanePayList : CorvaneModelBase {
    /// The `mType` of the list of products with their prices.
    static constexpr int Products = 1;

    std::optional<std::vector<std::optional<CorvanePayData>>> mValue;
    int mType = 0;

    void Fields(JsonFields& json) { json("mValue", mValue)("mType", mType); }
};

}  // namespace keepsake
