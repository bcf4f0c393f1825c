/*
 * Picks, in each update, the subtitle line that fits the player's current time. Play sets the
 * player and the list of lines, Update reads both, and Stop forgets them and hides the panel. Show
 * and Hide remember the line on display, so text and layout are touched only when something
 * changes.
 */
#include "game/girls/media/StoryVideoSubtitleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/Localized.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/rows/StoryRows.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(StoryVideoSubtitleController);

namespace {

/// Seconds. Across a gap this short a line stays up until the next, so that the panel does not flicker.
constexpr double SubtitleSeamTolerance = 0.05;

}  // namespace

void StoryVideoSubtitleController::Bind(Binder& layout) {
    layout.Field("_objContent", _objContent);
    layout.Field("_txtSubtitle", _txtSubtitle);
}

void StoryVideoSubtitleController::Play(Ref<VideoPlayer> videoPlayer, int videoId) {
    // Drops the former video first, so that its lines cannot outlast a return further down.
    Stop();
    SetEnabled(!GameEntry::Setting->GetBool(Constant::Setting::SubtitleMuted));
    if (!Enabled()) return;
    if (!videoPlayer) return Log::Warning("Failed to start story subtitles: VideoPlayer is null.");
    _videoPlayer = videoPlayer;
    _subtitleList = GameEntry::Gaming->GetStoryVideoSubtitleConfigs(videoId);
}

void StoryVideoSubtitleController::Stop() {
    _videoPlayer = nullptr;
    _subtitleList = nullptr;
    Hide();
}

void StoryVideoSubtitleController::Update() {
    if (!_subtitleList || !_videoPlayer || !_videoPlayer->IsPrepared()) return Hide();
    const double time = _videoPlayer->Time();
    // Finds the first line that has not ended yet. It may be running or still to come, which the
    // wait below tells apart; this relies on the list being in order of start.
    const auto next =
        std::ranges::find_if(*_subtitleList, [time](const auto& line) { return time < line.Delay + line.Duration; });
    if (next == _subtitleList->end()) return Hide();

    // With lines at 1.0 to 3.0 and from 3.03, time 3.01 gives a wait of 0.02. That is within the
    // tolerance, so neither branch runs and the old line stays.
    const double wait = next->Delay - time;
    if (wait <= 0)
        Show(*next);
    else if (wait > SubtitleSeamTolerance)
        Hide();
}

void StoryVideoSubtitleController::Show(const CorvaneStoryVideoSubtitleInfo& line) {
    // Compares addresses, so a line that is still running is not laid out again.
    if (_shownLine == &line) return;
    _shownLine = &line;
    _txtSubtitle->SetText(Localized(line.LocalizationKey));
    _objContent->SetActive(true);
    LayoutGroup::RebuildAll(*_objContent);
}

void StoryVideoSubtitleController::Hide() {
    // The node is tested too, because the layout may have left it active before any line was
    // shown.
    if (!_shownLine && !_objContent->ActiveSelf()) return;
    _shownLine = nullptr;
    _txtSubtitle->SetText({});
    _objContent->SetActive(false);
}

}  // namespace keepsake
