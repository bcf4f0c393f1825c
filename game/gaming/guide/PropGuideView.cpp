/*
 * Fills the form with a booster's name, description and icon, and keeps the data until it closes.
 * The button reports the booster to `GuideComponent` and then closes the form.
 */
#include "game/gaming/guide/PropGuideView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PropGuideView);

void PropGuideView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtDesc", _txtDesc);
    layout.Field("_icon", _icon);
    layout.Action("OnOkClick", &PropGuideView::OnOkClick);
}

void PropGuideView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _data = UserDataOr<PropGuideViewData>(userData);
    _txtName->SetKey(_data.propItemName);
    _txtDesc->SetKey(_data.propItemDesc);
    CommonTools::SetIcon(_icon, _data.propItemType);
}

void PropGuideView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Runs however the form was closed, after the base class is done. At shutdown the callback is
    // taken but not run.
    const Callback<> onClose = _data.onClose.Take();
    if (!isShutdown) onClose();
}

void PropGuideView::OnOkClick() {
    // Comes before closing, so the step is already completed when `onClose` runs.
    GameEntry::Guide->SetPropGuide(_data.propItemType);
    Close();
}

}  // namespace keepsake
