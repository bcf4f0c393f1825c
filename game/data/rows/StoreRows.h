#pragma once

#include "game/data/DataRow.h"

// The tables of the shop, the chests and the piggy bank. Rewards are two arrays of one length: `RewardType` numbers,
// and counts. The count of a gift is its id.
namespace keepsake {

/// A product.
struct CorvaneShopInfo : DataRow<CorvaneShopInfo> {
    static constexpr std::string_view TableName = "ShopInfo";

    std::string SKUID;  // Its id in the platform's store.
    int ShopID = 0;     // The pay id.
    int RepeatedPurchases = 0;
    int ShopType = 0;  // A `ShopItemType`.
    std::string ShopTemplate;
    std::string ShopIcon;
    std::string ShopText;  // The key of its title.
    std::vector<int> RewardType;
    std::vector<int> RewardNum;
    std::string LocalPrice;  // With its currency unit.
    std::string LocalPriceUnit;
    float PriceAmountMicros = 0;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"SKUID", &SKUID},
                {"ShopID", &ShopID},
                {"RepeatedPurchases", &RepeatedPurchases},
                {"ShopType", &ShopType},
                {"ShopTemplate", &ShopTemplate},
                {"ShopIcon", &ShopIcon},
                {"ShopText", &ShopText},
                {"RewardType", &RewardType},
                {"RewardNum", &RewardNum},
                {"LocalPrice", &LocalPrice},
                {"LocalPriceUnit", &LocalPriceUnit},
                {"PriceAmountMicros", &PriceAmountMicros}};
    }
};

/// A candidate for one of the daily discount slots.
struct CorvaneDiscountShopInfo : DataRow<CorvaneDiscountShopInfo> {
    static constexpr std::string_view TableName = "DiscountShopInfo";

    int TypeGroupID = 0;  // The slot.
    int Item = 0;         // A `RewardType`.
    int Number = 0;
    int SlotCurrency = 0;  // A `CurrencyType`.
    int SellNumber = 0;    // The price.
    int Probability = 0;   // Its weight within the slot.
    int Limit = 0;         // Purchases a day.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"TypeGroupID", &TypeGroupID},
                {"Item", &Item},
                {"Number", &Number},
                {"SlotCurrency", &SlotCurrency},
                {"SellNumber", &SellNumber},
                {"Probability", &Probability},
                {"Limit", &Limit}};
    }
};

/// An entry of a chest's pool. Only the first `Item` and `Number` are read.
struct CorvaneTreasureBoxInfo : DataRow<CorvaneTreasureBoxInfo> {
    static constexpr std::string_view TableName = "TreasureBoxInfo";

    int BoxID = 0;  // A `PrizeType`.
    int Type = 0;   // A `TreasureBoxRewardType`.
    std::vector<int> Item;
    std::vector<int> Number;
    int Probability = 0;  // Its weight.
    int Unlock = 0;       // Joins the pool after more draws than this.
    int Guarantee = 0;    // Given outright on this draw.

    ColumnList Columns() {
        return {{"Id", &Id},         {"BoxID", &BoxID},        {"Type", &Type},
                {"Item", &Item},     {"Number", &Number},      {"Probability", &Probability},
                {"Unlock", &Unlock}, {"Guarantee", &Guarantee}};
    }
};

/// A level of the piggy bank.
struct CorvaneBankInfo : DataRow<CorvaneBankInfo> {
    static constexpr std::string_view TableName = "BankInfo";

    std::string Icon;
    int SaveMax = 0;  // Its capacity.
    int GetMax = 0;   // The most that a video takes out.
    int GetMin = 0;   // Needed before it can be emptied.
    int Shopid = 0;
    int RewardBase = 0;  // A purchase gives this, and the savings times `RewardMul`.
    int RewardMul = 0;

    ColumnList Columns() {
        return {{"Id", &Id},         {"Icon", &Icon},     {"SaveMax", &SaveMax},       {"GetMax", &GetMax},
                {"GetMin", &GetMin}, {"Shopid", &Shopid}, {"RewardBase", &RewardBase}, {"RewardMul", &RewardMul}};
    }
};

}  // namespace keepsake
