#pragma once

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// Boosters, keys or the like, sold for the game's own currency.
struct GoldShopInfo {
    int id = 0;
    /// A `RewardType` in a daily discount, otherwise a `PropItemType`.
    int ItemId = 0;
    int ItemNum = 0;
    int Price = 0;
    /// What `ItemId` stands for.
    RewardType Reward = RewardType::None;
    CurrencyType SlotCurrency = CurrencyType::Gold;

    // Daily discounts only.
    int GroupId = 0;
    int DailyLimit = 0;
    int Probability = 0;

    /// In-match offers only: the videos to watch for it.
    int VideoLimit = 0;
};

}  // namespace keepsake
