#pragma once

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// How the shop shows a currency that it asks for.
struct CurrencyLook {
    RewardType reward;
    const char* icon;
    /// The key of "not enough".
    const char* warning;
};

/// Anything but gems looks like gold.
constexpr CurrencyLook LookOf(CurrencyType currency) {
    if (currency == CurrencyType::Gem) return {RewardType::Gem, "ShopView/icon_gam1", "UI/warn3"};
    return {RewardType::Gold, "ShopView/icon_gold1", "UI/warn1"};
}

}  // namespace keepsake
