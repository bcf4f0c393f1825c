#pragma once

#include <optional>

#include "game/data/enums/EconomyEnums.h"

// What the player is offered when a currency runs short.

namespace keepsake {

/// The keys that are missing, for gold or gems.
struct KeyDeal {
    RewardType key = RewardType::BronzeKey;
    int count = 0;
    CurrencyType priceCurrency = CurrencyType::Gold;
    int price = 0;
    /// What the reports call the purchase.
    int scene = 0;

    /// At least one key. None for a currency that is not a key.
    static std::optional<KeyDeal> For(CurrencyType currency, int requireCount);

    /// Takes the price and grants the keys. False, and no change, when the player cannot pay.
    bool Buy() const;
};

// These two give the item id of the first product that holds `requireCount` by itself, else that of the largest, and 0
// when there is none.

/// The smallest bundle is never offered.
int BundleForShortage(RewardType reward, int requireCount);
int GemProductForShortage(int requireCount);

}  // namespace keepsake
