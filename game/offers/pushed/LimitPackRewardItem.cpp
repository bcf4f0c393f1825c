/*
 * Adds to `RewardCell` the reward kind set in the layout, by which cards match cells to rewards.
 */
#include "game/offers/pushed/LimitPackRewardItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LimitPackRewardItem);

void LimitPackRewardItem::Bind(Binder& layout) {
    RewardCell::Bind(layout);
    layout.Value("rewardType", _rewardType);
}

}  // namespace keepsake
