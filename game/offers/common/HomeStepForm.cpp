/*
 * Reads the open argument before the base form opens, and hands its step to the home component
 * only after the base has closed, never on a shutdown.
 */
#include "game/offers/common/HomeStepForm.h"

#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeComponent.h"

namespace keepsake {

void HomeStepForm::OnOpen(const std::any& userData) {
    _isHomeStep = UserDataOr(userData, false);
    VessikBaseUIForm::OnOpen(userData);
}

void HomeStepForm::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    if (_isHomeStep && !isShutdown) GameEntry::Home->OpenHomeViewStep(_step);
}

}  // namespace keepsake
