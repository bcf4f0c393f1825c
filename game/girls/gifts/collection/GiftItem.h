#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "game/girls/gifts/collection/GiftItemData.h"

namespace keepsake {

class Image;
class Label;

/// A cell of the collection. A tap opens the gift's upgrade dialog, or leads to where a locked one can be had.
class GiftItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetData(const GiftItemData& data);
    int GiftId() const { return _data.Id; }
    /// An arrow rises from the cell and fades.
    void PlayUpgradeAnimation();

private:
    void OnDisable() override { ResetUpgradeMark(); }
    void OnPointerClick();
    void ResetUpgradeMark();

    Ref<Image> _frame, _icon;
    Ref<Label> _txtValue, _txtLock;
    Ref<Node> _valueBadge, _starGroup, _lockGroup, _upgradeMark;
    std::vector<Ref<Node>> _stars;
    /// From quality 1.
    std::vector<Ref<Node>> _qualityEffects;

    GiftItemData _data;
    Tween _markAnimation;
    Vec2 _markStart{0};
};

}  // namespace keepsake
