#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/data/enums/StoreEnums.h"

namespace keepsake {

class Image;
class Label;

/// A chest's cell in the shop: one draw or ten for a key each, and the way to its bonus. Missing keys lead to the
/// shortage dialog, after which the same button runs again.
///
/// In a layout: `chest`, from 1 to 3.
class PrizeItem : public Behaviour {
public:
    void Bind(Binder& layout) override;
    virtual void Draw();

protected:
    void OnOneDrawBtnClick() { DrawForKeys(1); }
    bool IsOpening() const { return _isOpening; }
    /// Plays the chest's show, and calls back at its end.
    void OpenPrizeView(Callback<> onOpened);
    void ReportKeysSpent(int keys) const;

private:
    PrizeType Chest() const { return static_cast<PrizeType>(_chest); }
    void DrawBonus();
    void DrawForKeys(int draws);

    int _chest = 1;
    Ref<Label> _oneTxt, _tenTxt, _txtAccumulateRewardNum, _txtAccumulateProgress;
    Ref<Image> _imgAccumulateRewardIcon, _accumulateProgressFill;
    bool _isOpening = false;
};

}  // namespace keepsake
