#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class GiftPortrait;
class Image;
class Label;
struct GiftBatchUpgradeItemData;

/// A row of the batch dialog: what the plan does to one gift, and whether the player wants that.
class GiftBatchUpgradeItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// A tap reports the gift's id and the state that it asks for.
    void SetData(const GiftBatchUpgradeItemData& item, bool isSelected, Callback<int, bool> onSelectedChanged);

private:
    void OnPointerClick();

    Ref<GiftPortrait> _portrait;
    Ref<Node> _normalBg, _selectedBg, _checkMark;
    Ref<Image> _separator;
    Ref<Label> _txtCurValue, _txtNextValue, _txtCost;

    int _giftId = 0;
    bool _isSelected = false;
    Callback<int, bool> _onSelectedChanged;
};

}  // namespace keepsake
