#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Says that there is no network, and stays until the clock gets network time or the player gives up. It may be opened
/// with a `Callback<>`, which runs however it closes.
class DisconnectionNetworkView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnReconnectClick();
    void OnNetworkTimeAnswered();
    void ShowWaiting(bool waiting);

    Ref<Button> _btnReconnect;
    Ref<Node> _reconnectText, _waitIcon;
    Callback<> _onClosed;
};

}  // namespace keepsake
