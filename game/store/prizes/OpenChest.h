#pragma once

#include "game/data/enums/StoreEnums.h"

namespace keepsake {

/// Draws from a chest that has been paid for, grants the rewards and any bonus, and shows the one and then the other.
/// Fires `ShopPrizeDrawEventArgs`, queued. `isFree` only goes into the reports.
void OpenChest(PrizeType chest, int draws, bool isFree = false);

}  // namespace keepsake
