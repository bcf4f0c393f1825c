/*
 * Enters a form in the back key's list as it opens, if the layout allows, and takes it out as it
 * closes.
 */
#include "game/shell/forms/VessikBaseUIForm.h"

#include "engine/scene/Binder.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/ResponseKeyComponent.h"

namespace keepsake {

void VessikBaseUIForm::Bind(Binder& layout) {
    GameUIForm::Bind(layout);
    layout.Value("responseKeying", _responseKeying);
}

void VessikBaseUIForm::OnOpen(const std::any& userData) {
    GameUIForm::OnOpen(userData);
    if (_responseKeying) GameEntry::ResponseKey->AddResponseKeyingUI(*this);
}

void VessikBaseUIForm::OnClose(bool isShutdown, const std::any& userData) {
    // Does nothing for a form that never asked, so `_responseKeying` needs no second look.
    if (GameEntry::ResponseKey) GameEntry::ResponseKey->RemoveResponseKeyingUI(*this);
    GameUIForm::OnClose(isShutdown, userData);
}

}  // namespace keepsake
