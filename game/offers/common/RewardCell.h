#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "game/offers/common/OfferRewards.h"
#include "game/shell/IconFit.h"

namespace keepsake {

class Image;
class Label;

/// One reward of an offer: its icon over "+{count}". A gift or a girl has no count, and its icon takes the room.
///
/// In a layout: the piece of the same name, or `_icon`, `_txtCount`, and `giftDrop`, how far such an icon moves down.
/// `prefix` replaces the plus sign.
class RewardCell : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Also shows the cell.
    void Show(OfferReward reward, IconFit fit = {});

private:
    Ref<Image> _icon;
    Ref<Label> _txtCount;
    std::string _prefix = "+";
    float _giftDrop = 0;
    float _iconY = 0;
    Vec2 _iconBox{0};
};

/// Fills the cells in order, and hides those left over. Without `fitOf`, icons keep their boxes.
void ShowRewardsIn(const std::vector<Ref<RewardCell>>& cells, const OfferRewards& rewards,
                   IconFitByType fitOf = nullptr);

}  // namespace keepsake
