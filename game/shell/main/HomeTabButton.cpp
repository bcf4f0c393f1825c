/*
 * Draws a tab button as chosen or not, and passes a click to the bar above it in the scene. The
 * click does not mark the button itself: `SetSelectTab` calls `SetSelectState` on all buttons of
 * the bar, so the old mark goes as the new one comes.
 */
#include "game/shell/main/HomeTabButton.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/main/BottomContainer.h"

namespace keepsake {

namespace {

constexpr Color UnselectColor{190 / 255.0f, 193 / 255.0f, 193 / 255.0f, 1};
constexpr Color SelectColor{1, 1, 1, 1};

}  // namespace

KEEPSAKE_SCRIPT(HomeTabButton);

void HomeTabButton::Bind(Binder& layout) {
    layout.Field("_objUnselect", _objUnselect);
    layout.Field("_objSelect", _objSelect);
    layout.Field("_txtName", _txtName);
    layout.Value("tabType", _tabType);
    layout.Action("OnButtonClick", &HomeTabButton::OnButtonClick);
}

void HomeTabButton::SetSelectState(bool select) {
    _isSelect = select;
    _objUnselect->SetActive(!select);
    _objSelect->SetActive(select);
    _txtName->SetColor(select ? SelectColor : UnselectColor);
}

void HomeTabButton::OnButtonClick() {
    // A button outside a bar ignores its clicks.
    if (auto* bar = GetNode().FindInParents<BottomContainer>()) bar->SetSelectTab(_tabType, true);
}

}  // namespace keepsake
