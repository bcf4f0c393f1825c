#pragma once

#include "engine/scene/Behaviour.h"
#include "game/data/enums/ShellEnums.h"

namespace keepsake {

class Label;

/// One button of the tab bar, below a `BottomContainer`.
///
/// In a layout: `tabType`, and the action `OnButtonClick`.
class HomeTabButton : public Behaviour {
public:
    void Bind(Binder& layout) override;

    HomeTabType TabType() const { return _tabType; }
    bool IsSelect() const { return _isSelect; }
    void SetSelectState(bool select);

private:
    void OnButtonClick();

    Ref<Node> _objUnselect, _objSelect;
    Ref<Label> _txtName;
    HomeTabType _tabType = HomeTabType::Home;
    bool _isSelect = false;
};

}  // namespace keepsake
