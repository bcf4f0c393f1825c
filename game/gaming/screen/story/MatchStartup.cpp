/*
 * Takes the match from the loading screen through the opening video to the deal. From there the
 * deal and the pop-up run side by side, and each reports its end to `TryShowStartupGuide`, which
 * lets only the later of the two through. What they have reached is kept in `_steps`, made anew
 * for each run.
 */
#include "game/gaming/screen/story/MatchStartup.h"

#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/guide/GuideComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/SetVoiceView.h"
#include "game/gaming/screen/hud/StageProgress.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/story/OpeningVideo.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/loading/LoadingView.h"

namespace keepsake {

void MatchStartup::Reset() {
    StopAllRoutines();
    _steps = nullptr;
}

Routine MatchStartup::Run() {
    // Lives as long as the routine, so a clip loaded behind the loading screen is still there for
    // `PlayOpeningVideo`. Without a loading screen there is no preload, and the video is loaded
    // when played.
    OpeningVideo opening(_parts);
    if (LoadingView::IsLoadingViewActive()) {
        _parts.picture->SetMuteIdleVideoForLoading(true);
        if (GameEntry::Gaming->NeedPlayOpeningVideo()) co_await opening.PreloadOpeningVideo();
        LoadingView::FinishLoad();
        while (LoadingView::IsLoadingViewActive()) co_await NextFrame();
        _parts.picture->SetMuteIdleVideoForLoading(false);
    }
    if (GameEntry::Gaming->NeedPlayOpeningVideo()) co_await opening.PlayOpeningVideo();
    ContinueGameAfterOpeningVideo();
}

void MatchStartup::ContinueGameAfterOpeningVideo() {
    // Must exist before the deal and the pop-up start, as the callbacks of both are bound to it.
    _steps = std::make_unique<Steps>();
    _parts.board->SetTileContainerActive(true);
    _parts.board->DealTile(_parts.progress->OpenCurBox(), {_steps.get(), [this] { OnStartupDealComplete(); }});
    ShowPopup();
}

void MatchStartup::ShowPopup() {
    const Callback<> closed(_steps.get(), [this] { OnStartupPopupComplete(); });
    // If the form is due but doesn't open, the prop guide gets its chance. With neither, `closed`
    // is called directly, or the match would stay paused.
    if (SetVoiceView::IsDue() && UIExtension::OpenUIForm(UIFormId::SetVoiceView, closed)) return;
    _steps->isPropGuideShown = GameEntry::Guide->TryShowPropGuide(closed);
    if (!_steps->isPropGuideShown) closed();
}

void MatchStartup::OnStartupDealComplete() {
    _steps->isDealComplete = true;
    GameEntry::Gaming->GamePause();  // The deal has resumed it.
    TryShowStartupGuide();
}

void MatchStartup::OnStartupPopupComplete() {
    _steps->isPopupComplete = true;
    TryShowStartupGuide();
}

void MatchStartup::TryShowStartupGuide() {
    if (!_steps->isDealComplete || !_steps->isPopupComplete) return;
    GameEntry::Gaming->GameResume();
    if (!_steps->isPropGuideShown) GameEntry::Guide->CheckNeedGuide();
}

}  // namespace keepsake
