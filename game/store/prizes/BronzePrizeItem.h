#pragma once

#include "game/store/prizes/PrizeItem.h"

namespace keepsake {

/// The bronze chest's cell, whose single draw is free once a day.
class BronzePrizeItem final : public PrizeItem {
public:
    void Bind(Binder& layout) override;
    void Draw() override;

private:
    void OnFreeDrawBtnClick();
    void TakeFreeDraw();

    /// The two looks of the single draw's button.
    Ref<Node> _objFree, _objNormal;
};

}  // namespace keepsake
