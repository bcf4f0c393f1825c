/*
 * Draws the three switches from the saved settings and keeps no copy of their state, so a tap
 * changes the setting and then redraws them all. Restart and exit close the dialog and hand over
 * to the match. The pause made on opening is lifted in `OnClose`.
 */
#include "game/gaming/dialogs/GamePauseView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/gaming/dialogs/MatchPause.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

namespace Keys = Constant::Setting;
namespace Report = Constant::AnalyticsParamValue;

// Vibration is stored as on, but sound and music as muted. The defaults are therefore opposite,
// and with nothing saved all three count as switched on.
bool Vibrates() {
    return GameEntry::Setting->GetBool(Keys::Vibrate, true);
}

bool IsMuted(const char* key) {
    return GameEntry::Setting->GetBool(key, false);
}

}  // namespace

KEEPSAKE_SCRIPT(GamePauseView);

void GamePauseView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_imgVibrate", _imgVibrate);
    layout.Field("_imgSound", _imgSound);
    layout.Field("_imgMusic", _imgMusic);
    layout.Action("OnVibrateClick", &GamePauseView::OnVibrateClick);
    layout.Action("OnSoundClick", &GamePauseView::OnSoundClick);
    layout.Action("OnMusicClick", &GamePauseView::OnMusicClick);
    layout.Action("OnRestartClick", &GamePauseView::OnRestartClick);
    layout.Action("OnExitClick", &GamePauseView::OnExitClick);
}

void GamePauseView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    ShowSwitches();
    PauseMatchFor(*this);
}

void GamePauseView::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown) GameEntry::Gaming->ResumeGame();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GamePauseView::ShowSwitches() {
    // The sprites ending in 2 show a switch that is off, which is why the vibration test picks
    // them on false and the mute tests on true.
    _imgVibrate->SetSpriteName(Vibrates() ? "Gaming/game_zhendong" : "Gaming/game_zhendong2");
    _imgSound->SetSpriteName(IsMuted(Keys::SoundMuted) ? "Gaming/game_shengy2" : "Gaming/game_shengy");
    _imgMusic->SetSpriteName(IsMuted(Keys::MusicMuted) ? "Gaming/game_yinyue2" : "Gaming/game_yinyue");
}

void GamePauseView::OnVibrateClick() {
    GameEntry::Setting->SetBool(Keys::Vibrate, !Vibrates());
    ShowSwitches();
}

void GamePauseView::OnSoundClick() {
    // `ShowSwitches` reads the setting again, so the icon follows only if `Mute` stores its value
    // under `SoundMuted`. The music switch depends on `MusicMuted` in the same way.
    SoundExtension::Mute(SoundExtension::SoundGroupName, !IsMuted(Keys::SoundMuted));
    ShowSwitches();
}

void GamePauseView::OnMusicClick() {
    SoundExtension::Mute(SoundExtension::MusicGroup, !IsMuted(Keys::MusicMuted));
    ShowSwitches();
}

void GamePauseView::OnRestartClick() {
    GamingComponent& match = *GameEntry::Gaming;
    // During settlement the tap is ignored and the dialog stays open.
    if (match.IsSettlement()) return;
    // Closing comes before the restart because `OnClose` resumes the match, which is meant for the
    // attempt that was paused.
    Close();
    match.SetGameEnterType(Report::StartType_Pause);
    // Ends the old attempt in the reports before `RestartGame` begins the new one.
    match.OnGameEndEvent(Report::EndType_Quit);
    match.RestartGame();
}

void GamePauseView::OnExitClick() {
    GamingComponent& match = *GameEntry::Gaming;
    if (match.IsSettlement()) return;
    Close();
    match.ExitGame(HomeTabType::Home, true);
    match.OnGameEndEvent(Report::EndType_Quit);
}

}  // namespace keepsake
