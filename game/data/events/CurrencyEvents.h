#pragma once

#include "engine/core/Geometry.h"
#include "game/data/enums/EconomyEnums.h"

// News of balances, power and rewarded videos. All are queued.
namespace keepsake {

/// A balance as the bars are to show it.
struct CurrencyChangedEventArgs {
    keepsake::CurrencyType CurrencyType{};
    int Offset = 0;  // What was added; 0 for a subtraction or a repeated announcement.
    int Result = 0;
    int Batch = 0;
    bool ManualAdd = false;  // The bar counts up as `CurrencyManualChangeEventArgs` arrive.
    Vec2 BeginPos{0};        // Where the coins fly from.
};

/// Every change of a balance, announced to the bars or not.
struct CurrencyChangedNowEventArgs {
    keepsake::CurrencyType CurrencyType{};
    int Offset = 0;
    int Result = 0;
};

/// A flying coin has landed.
struct CurrencyManualChangeEventArgs {
    float Offset = 0;
};

/// An upgrade has changed the player's power.
struct MoneyPowerChangedEventArgs {
    int Offset = 0;
    bool ManualAdd = false;  // The bar counts up as `MoneyPowerManualChangeEventArgs` arrive.
};

/// A flying heart has landed.
struct MoneyPowerManualChangeEventArgs {
    int Offset = 0;
};

/// A video was watched, or a ticket spent. Each listener acts on its own scene only.
struct AdRewardCompleteEventArgs {
    AdVideoScene adVideoScene = AdVideoScene::None;
};

}  // namespace keepsake
