#pragma once

#include <optional>

#include "game/data/rows/OfferRows.h"
#include "game/offers/common/RewardCell.h"

namespace keepsake {

/// The card of one step of the chained pack. Only the first is unlocked.
class LinkPackItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Hidden for a null step.
    void OnShow(int index, const CorvaneLinkInfo* step);

private:
    void OnGetClick();

    Ref<Image> _imgBg, _imgGradient, _imgButton;
    Ref<Node> _arrow, _light, _lock;
    Ref<Label> _txtButton;
    std::vector<Ref<RewardCell>> _rewardCells;
    std::optional<CorvaneLinkInfo> _step;
    bool _isUnlocked = false;
};

}  // namespace keepsake
