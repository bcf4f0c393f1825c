#pragma once

#include "game/shell/settings/SlidingForm.h"

namespace keepsake {

class Label;
class Toggle;

/// The switches for sound and subtitles, and the ways to the language list, the redeem codes, support and the web.
class SettingView final : public SlidingForm {
public:
    void Bind(Binder& layout) override;
    void OnResponseEscKey() override { SlideOut(); }

private:
    void OnOpen(const std::any& userData) override;
    void RefreshSwitches();

    void OnSoundClick();
    void OnMusicClick();
    void OnVoiceClick();
    void OnSubtitleClick();
    /// Gives the new value.
    bool Flip(const char* mutedKey);

    Ref<Toggle> _soundSwitch, _musicSwitch, _voiceSwitch, _subtitleSwitch;
    Ref<Label> _txtUserId, _txtVersion;
};

}  // namespace keepsake
