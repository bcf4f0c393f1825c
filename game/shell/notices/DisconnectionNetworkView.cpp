/*
 * Lets the player ask for network time again and closes once the clock has it. A click switches to
 * the waiting look and sends the request; the answer switches back, and either closes the form or
 * leaves it for another try. The callback given at opening is kept until `OnClose`.
 */
#include "game/shell/notices/DisconnectionNetworkView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/Button.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DisconnectionNetworkView);

void DisconnectionNetworkView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_btnReconnect", _btnReconnect);
    layout.Field("_reconnectText", _reconnectText);
    layout.Field("_waitIcon", _waitIcon);
    layout.Action("OnReconnectClick", &DisconnectionNetworkView::OnReconnectClick);
}

void DisconnectionNetworkView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _onClosed = UserDataOr<Callback<>>(userData);
    ShowWaiting(false);
}

void DisconnectionNetworkView::OnReconnectClick() {
    // The button is off until the answer comes, so clicks cannot pile up requests.
    ShowWaiting(true);
    GameEntry::Time->GetNetworkTime({this, &DisconnectionNetworkView::OnNetworkTimeAnswered});
}

void DisconnectionNetworkView::OnNetworkTimeAnswered() {
    ShowWaiting(false);
    if (GameEntry::Time->IsNetTime()) Close();
}

void DisconnectionNetworkView::ShowWaiting(bool waiting) {
    _btnReconnect->SetInteractable(!waiting);
    _reconnectText->SetActive(!waiting);
    _waitIcon->SetActive(waiting);
}

void DisconnectionNetworkView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Taken before the test below, so the form does not hold on to the callback even when it is
    // not run.
    const Callback<> onClosed = _onClosed.Take();
    if (!isShutdown) onClosed();  // It would carry on starting a game that is ending.
}

}  // namespace keepsake
