#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;

/// Stops the game's time while it is open, and offers the three switches, a restart and the way home.
class GamePauseView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnVibrateClick();
    void OnSoundClick();
    void OnMusicClick();
    void OnRestartClick();
    void OnExitClick();
    void ShowSwitches();

    Ref<Image> _imgVibrate, _imgSound, _imgMusic;
};

}  // namespace keepsake
