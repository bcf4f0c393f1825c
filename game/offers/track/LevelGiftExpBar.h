#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// The experience bar that runs down beside the reward track's rows, and the marker at its end. A tap on the marker
/// shows the figures for a moment.
class LevelGiftExpBar final : public Behaviour {
public:
    /// Of the bar, and so from one row to the next.
    static constexpr float UnitsPerLevel = 150;

    void Bind(Binder& layout) override;

    void Refresh(int topLevel);
    /// It belongs above the rows, which the bar itself lies below.
    Node& Marker() const { return *_expIndicator; }

private:
    void OnEnable() override { HideFigures(); }
    void Update() override;

    void OnExpBarClick();
    Routine HideFiguresLater();
    void HideFigures();

    Ref<Node> _imgExpBar, _imgExpBarBackground, _expIndicator, _btnExpBarTrigger, _expBarContainer;
    Ref<Label> _txtExpProgress;
};

}  // namespace keepsake
