/*
 * Passes the opening and closing of its form on to the pieces that the layout supplied. They
 * subscribe to their events only through these calls, so a missed `OnOpen` leaves them without
 * updates.
 */
#include "game/shell/topbar/TopContainer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/topbar/CurrencyBar.h"
#include "game/shell/topbar/LevelDisplay.h"
#include "game/shell/topbar/MoneyBar.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TopContainer);

void TopContainer::Bind(Binder& layout) {
    // Optional pieces may stay null, which is why each use below is tested.
    layout.OptionalField("_levelDisplay", _levelDisplay);
    layout.OptionalField("_goldBar", _goldBar);
    layout.OptionalField("_gemBar", _gemBar);
    layout.OptionalField("_moneyBar", _moneyBar);
    layout.Action("OnSettingButtonClick", &TopContainer::OnSettingButtonClick);
}

void TopContainer::OnOpen() {
    if (_levelDisplay) _levelDisplay->Initialize();
    if (_goldBar) _goldBar->OnOpen();
    if (_gemBar) _gemBar->OnOpen();
    if (_moneyBar) _moneyBar->OnOpen();
}

void TopContainer::OnClose() {
    // Also stops the wiggle, besides ending the subscriptions.
    if (_levelDisplay) _levelDisplay->Cleanup();
    if (_goldBar) _goldBar->OnClose();
    if (_gemBar) _gemBar->OnClose();
    if (_moneyBar) _moneyBar->OnClose();
}

void TopContainer::OnSettingButtonClick() {
    UIExtension::OpenUIForm(UIFormId::SettingView);
}

}  // namespace keepsake
