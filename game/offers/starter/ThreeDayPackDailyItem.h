#pragma once

#include "game/offers/common/RewardCell.h"

namespace keepsake {

struct CorvaneThreeDayPackRewardInfo;

/// The card of one day of the three-day pack.
class ThreeDayPackDailyItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Hidden for a null row.
    void SetRow(const CorvaneThreeDayPackRewardInfo* row);
    void RefreshState();

private:
    void OnClaimClick();

    Ref<Label> _txtDay, _txtCountDown;
    Ref<Image> _imgButton;
    Ref<Node> _light, _lock, _claimedIcon;
    std::vector<Ref<RewardCell>> _rewardCells;
    int _day = 0;
};

}  // namespace keepsake
