#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// What the bars of currency and gift value share. In manual mode a gain is held back, and the number counts up as
/// flying coins or hearts release it. The owner calls `OnOpen` and `OnClose`.
///
/// In a layout: `manual`, `refreshWhenShown`; `_text` and `_icon`; the action `OnAddBtnClick`.
class CountingBar : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void OnOpen();
    void OnClose();

    /// Switching it off releases all that is held back.
    void SetManualMode(bool enabled);
    /// What is held back.
    double ManualValue() const { return _manualValue; }
    /// Where coins fly to.
    Node& Icon() const { return *_icon; }

protected:
    virtual void Subscribe() = 0;
    /// The total, less `ManualValue`.
    virtual std::string Text() const = 0;
    virtual void OnAddBtnClick();

    void Refresh();
    void OnChanged(int offset, bool manualAdd);
    void Release(double amount);

private:
    void UpdateByScale();

    Ref<Label> _text;
    Ref<Node> _icon;
    double _manualValue = 0;
    bool _enableManual = false;
    bool _refreshWhenShown = true;
};

}  // namespace keepsake
