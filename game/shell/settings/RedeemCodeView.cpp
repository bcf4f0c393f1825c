/*
 * Passes the typed text to RedeemManager as it stands. Confirming neither clears the field nor
 * closes the form; only closing empties it.
 */
#include "game/shell/settings/RedeemCodeView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/TextInput.h"
#include "game/shell/settings/RedeemManager.h"

namespace keepsake {

KEEPSAKE_SCRIPT(RedeemCodeView);

void RedeemCodeView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_input", _input);
    layout.Action("OnConfirmClick", &RedeemCodeView::OnConfirmClick);
}

void RedeemCodeView::OnClose(bool isShutdown, const std::any& userData) {
    // The next opening starts with an empty field; at shutdown the input is not touched.
    if (!isShutdown) _input->SetText({});
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void RedeemCodeView::OnConfirmClick() {
    RedeemManager::GetInstance().RedeemCDK(_input->Text());
}

}  // namespace keepsake
