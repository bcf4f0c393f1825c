#pragma once

#include "game/gaming/boosters/PropItemComponent.h"

namespace keepsake {

class Image;
class Label;

/// A booster's button on the game screen. A tap uses the booster, or offers to buy it when there is none left. The
/// layout "GamingBoosters" has all four.
///
/// In a layout: `itemType`, as a number.
class GamingPropItem : public Behaviour {
public:
    void Bind(Binder& layout) override;

    PropItemType ItemType() const { return _itemType; }
    /// At the start of an attempt.
    void OnInit(const PropItemData& data);
    void OnShow(const PropItemData& data);
    /// Greys the button while the booster is locked or would do nothing.
    void UpdateState();
    void OnPropItemClick();

private:
    void SetItemType(int type) { _itemType = static_cast<PropItemType>(type); }
    void OnTermsChanged(const PropItemData& data);

    Ref<Image> _imgFace;
    Ref<Node> _objAdd, _objNum, _objInfinit, _objLock;
    Ref<Label> _txtNumber;
    PropItemType _itemType{};

    double _nextClickTime = 0;
};

}  // namespace keepsake
