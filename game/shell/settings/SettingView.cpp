/*
 * Shows four stored mute flags as switches and connects the remaining buttons to other forms, the
 * mail and the web pages. A click on a switch goes through Flip, which changes the stored flag and
 * redraws the switches; the handler then applies the new value to the sound group. The settings
 * hold the truth, and the toggles only display it.
 */
#include "game/shell/settings/SettingView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/AppVersion.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UserId.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/settings/FeedbackManager.h"
#include "game/shell/settings/WebLinks.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

using namespace Constant::Setting;

KEEPSAKE_SCRIPT(SettingView);

void SettingView::Bind(Binder& layout) {
    SlidingForm::Bind(layout);
    layout.Field("_soundSwitch", _soundSwitch);
    layout.Field("_musicSwitch", _musicSwitch);
    layout.Field("_voiceSwitch", _voiceSwitch);
    layout.Field("_subtitleSwitch", _subtitleSwitch);
    layout.Field("_txtUserId", _txtUserId);
    layout.Field("_txtVersion", _txtVersion);
    layout.Action("OnSoundClick", &SettingView::OnSoundClick);
    layout.Action("OnMusicClick", &SettingView::OnMusicClick);
    layout.Action("OnVoiceClick", &SettingView::OnVoiceClick);
    layout.Action("OnSubtitleClick", &SettingView::OnSubtitleClick);
    // The shop opens on its own, on the page it last showed, beneath this dialog; the tab bar is left as it is.
    layout.Action("OnNoAdsClick", Callback<>([] { UIExtension::OpenUIForm(UIFormId::ShopView); }));
    layout.Action("OnLanguageClick", Callback<>([] { UIExtension::OpenUIForm(UIFormId::LanguageView); }));
    layout.Action("OnRedeemClick", Callback<>([] { UIExtension::OpenUIForm(UIFormId::RedeemCodeView); }));
    layout.Action("OnFeedbackClick",
                  Callback<>([] { FeedbackManager::GetInstance().SendMail(FeedbackManager::GeneralFeedback); }));
    // These are static functions, so the actions hold no pointer to this form.
    layout.Action("OnRateClick", Callback<>(&WebLinks::OpenStorePageToRate));
    layout.Action("OnPrivacyClick", Callback<>(&WebLinks::OpenPrivacyPolicy));
    layout.Action("OnTermsClick", Callback<>(&WebLinks::OpenTermsOfService));
    layout.Action("OnCopyIdClick", Callback<>(&CopyUserId));
}

void SettingView::OnOpen(const std::any& userData) {
    // The texts and switches are read again at each opening, so changes made while the form was
    // closed show up.
    SlidingForm::OnOpen(userData);
    _txtUserId->SetText("userID:" + UserId());
    _txtVersion->SetText("V " + AppVersion());
    RefreshSwitches();
}

void SettingView::RefreshSwitches() {
    const SettingComponent& settings = *GameEntry::Setting;
    // The flags store silence and the switches show sound, hence the negation. Setting them
    // without notice keeps a redraw from counting as a change by the player.
    _soundSwitch->SetOnWithoutNotify(!settings.GetBool(SoundMuted));
    _musicSwitch->SetOnWithoutNotify(!settings.GetBool(MusicMuted));
    _voiceSwitch->SetOnWithoutNotify(!settings.GetBool(VoiceMuted));
    _subtitleSwitch->SetOnWithoutNotify(!settings.GetBool(SubtitleMuted));
}

bool SettingView::Flip(const char* mutedKey) {
    // The new value comes from the setting and not from the toggle: a stored false becomes true,
    // and the switch goes off.
    const bool muted = !GameEntry::Setting->GetBool(mutedKey);
    GameEntry::Setting->SetBool(mutedKey, muted);
    RefreshSwitches();
    return muted;
}

void SettingView::OnSoundClick() {
    const bool muted = Flip(SoundMuted);
    SoundExtension::Mute(SoundExtension::SoundGroupName, muted);
    // What is reported is the muted flag, so true means the sound is off.
    GameEntry::Analytics->OnShuShuUserSet(Constant::AnalyticsID::REALTIME_SOUND, muted);
}

void SettingView::OnMusicClick() {
    const bool muted = Flip(MusicMuted);
    // Must come before the check below. Mute stores the group's flag, which PlayMusic reads and
    // would otherwise refuse on, and it may itself restart a lost track, which then counts as
    // playing.
    SoundExtension::Mute(SoundExtension::MusicGroup, muted);
    // A game that started muted has no track to go back to.
    if (!muted && !SoundExtension::IsPlayingMusic()) SoundExtension::PlayMusic(SoundID::MainBGM);
    // Runs last of the audio steps, when the flag, the group and the track already have their new
    // state.
    VideoAudioControlUtility::RefreshVideoAudioState();
    GameEntry::Analytics->OnShuShuUserSet(Constant::AnalyticsID::REALTIME_MUSIC, muted);
}

void SettingView::OnVoiceClick() {
    // Flip runs first as an argument, so the flag is stored before the group is changed.
    SoundExtension::Mute(SoundExtension::VoiceGroup, Flip(VoiceMuted));
    VideoAudioControlUtility::RefreshVideoAudioState();
}

void SettingView::OnSubtitleClick() {
    // Subtitles have no sound group, so storing the flag and redrawing is all that happens here.
    Flip(SubtitleMuted);
}

}  // namespace keepsake
