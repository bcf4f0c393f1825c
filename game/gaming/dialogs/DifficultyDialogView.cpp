/*
 * Keeps the argument it was opened with and sends all three buttons through `CloseAndRun`, each
 * with its own callback.
 */
#include "game/gaming/dialogs/DifficultyDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DifficultyDialogView);

void DifficultyDialogView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_btnMenu", _btnMenu);
    layout.Action("OnContinueClick", {this, [this] { CloseAndRun(_data.OnContinue); }});
    layout.Action("OnUpgradeClick", {this, [this] { CloseAndRun(_data.OnUpgrade); }});
    layout.Action("OnMenuClick", {this, [this] { CloseAndRun(_data.OnMenu); }});
}

void DifficultyDialogView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _data = UserDataOr<DifficultyDialogViewData>(userData);
    // `ShowMenu` is false by default, so the button appears only when the opener asks for it.
    _btnMenu->SetActive(_data.ShowMenu);
}

// `action` is taken by value, so the call after `Close` does not depend on what `_data` holds by
// then.
void DifficultyDialogView::CloseAndRun(Callback<> action) {
    Close();
    action();
}

}  // namespace keepsake
