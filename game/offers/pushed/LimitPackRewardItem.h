#pragma once

#include "game/offers/common/RewardCell.h"

namespace keepsake {

/// The cell of a pushed pack's card for one kind of reward. In a layout, also: `rewardType`.
class LimitPackRewardItem final : public RewardCell {
public:
    void Bind(Binder& layout) override;

    RewardType Type() const { return _rewardType; }

private:
    RewardType _rewardType = RewardType::None;
};

}  // namespace keepsake
