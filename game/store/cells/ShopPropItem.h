#pragma once

#include "engine/scene/Behaviour.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake {

class Image;
class Label;
struct GoldShopInfo;
struct TimeChangedEventArgs;

/// A cell that sells boosters, or a daily discount, for gold or gems.
///
/// In a layout: `goldType` (the list), and `useInfoID` (the offer's row, or the slot of a discount).
class ShopPropItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Looks the offer up and draws it.
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;

    void DrawAllowance(const GoldShopInfo& offer);
    void OnClick();
    void OnTimeChanged(const TimeChangedEventArgs& change);

    ShopGoldType _goldType = ShopGoldType::Gold;
    int _useInfoID = 0;
    Ref<Image> _imgPropImg, _imgCostIcon, _btnGetBtn;
    Ref<Label> _txtPropNum, _txtPrice, _txtDaily;
};

}  // namespace keepsake
