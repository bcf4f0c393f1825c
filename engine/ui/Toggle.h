#pragma once

#include "engine/ui/Button.h"

namespace keepsake {

class ToggleGroup;

/// A button that is on or off. It belongs to the nearest `ToggleGroup` above it, unless given another.
///
/// In a layout: `on`, `change`, and the nodes `_onMark` and `_offMark`, which it shows and hides.
class Toggle : public Button {
public:
    /// Also for changes made by `SetOn`.
    Signal<bool> Changed;

    void Bind(Binder& layout) override;

    bool IsOn() const { return _on; }
    /// In a group, the toggle that goes off is told first.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnWithoutNotify(bool on) { Switch(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

protected:
    void OnCreate() override;
    void OnClicked() override { SetOn(!_on); }

private:
    void Switch(bool on, bool notify);
    void Become(bool on, bool notify);

    Ref<Node> _onMark, _offMark;
    Ref<ToggleGroup> _group;
    bool _on = false;
};

}  // namespace keepsake
