#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/data/enums/OfferEnums.h"
#include "game/offers/common/OfferRewards.h"

namespace keepsake {

class Image;
class Label;
class RewardCell;

/// One row of either video ladder: its rewards, a button, a lock or a tick, and its piece of the rail at the side.
class LadderRung final : public Behaviour {
public:
    struct Content {
        std::string title;
        OfferRewards rewards;
        ClaimState state = ClaimState::CanNotClaim;
        /// It waits for its video, which the button then offers.
        bool canWatch = false;
        bool isLast = false;
        Callback<> onAction;
    };

    void Bind(Binder& layout) override;

    void Show(Content content);

private:
    Ref<Label> _txtTitle;
    std::vector<Ref<RewardCell>> _rewardCells;
    Ref<Node> _objCurrent, _objClaimed, _objLock, _btnClaim, _btnWatch;
    Ref<Image> _imgProgress;
    Ref<Node> _objProgressLine, _objProgressHighlight;
    Callback<> _onAction;
};

}  // namespace keepsake
