/*
 * Puts the question about voice sound and applies the answer. Both buttons go through Answer,
 * which stores the choice and closes the form; OnClose then runs the opener's callback.
 * SetVoiceMuted is static, so the game screen's voice button can use it without the form.
 */
#include "game/gaming/screen/SetVoiceView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/SettingKeys.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SetVoiceView);

bool SetVoiceView::IsDue() {
    // Looks for the stored key, not its value, so an answer of "not muted" counts as an answer
    // too.
    return PictureComponent::IsDeepPictureSet() && !GameEntry::Setting->Has(Constant::Setting::VoiceMuted);
}

void SetVoiceView::SetVoiceMuted(bool muted) {
    GameEntry::Setting->SetBool(Constant::Setting::VoiceMuted, muted);
    SoundExtension::Mute(SoundExtension::VoiceGroup, muted);
    // Comes last, when the setting and the voice group already hold the new value.
    VideoAudioControlUtility::RefreshVideoAudioState();
}

void SetVoiceView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Action("OnOpenClick", &SetVoiceView::OnOpenClick);
    layout.Action("OnCloseClick", &SetVoiceView::OnCloseClick);
}

void SetVoiceView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _onClose = UserDataOr(userData, Callback<>());
}

void SetVoiceView::OnClose(bool isShutdown, const std::any& userData) {
    const Callback<> onClose = _onClose.Take();
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // Runs after the base has closed the form, and is left out on shutdown.
    if (!isShutdown) onClose();
}

void SetVoiceView::Answer(bool muted) {
    SetVoiceMuted(muted);
    Close();
}

}  // namespace keepsake
