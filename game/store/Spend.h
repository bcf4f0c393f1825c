#pragma once

#include "game/data/enums/EconomyEnums.h"

namespace keepsake {

/// Takes a price, and reports gold or gems as spent in that scene. False, and no change, when the balance is short.
bool Spend(CurrencyType currency, int price, int scene);

}  // namespace keepsake
