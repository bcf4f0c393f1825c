#pragma once

#include <string>
#include <vector>

#include "game/data/enums/StoreEnums.h"

namespace keepsake {

/// A product sold for money.
struct ShopItemInfo {
    /// Layouts and features look it up by this.
    int Id = 0;
    /// Purchases and prices go by this.
    int PayId = 0;
    keepsake::ShopItemType ShopItemType{};
    /// As known at start. A screen asks `ShopComponent::GetShopItemPrice` when it draws.
    std::string Price;
    std::string PriceUnit;
    /// A text key.
    std::string Title;
    /// The sprite that pictures it in the shop, if any.
    std::string Icon;
    /// Two lists of one length. The count of a gift is its id.
    std::vector<int> RewardType;
    std::vector<int> RewardNum;
    float PriceAmountMicros = 0;
};

}  // namespace keepsake
