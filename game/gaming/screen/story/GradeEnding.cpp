/*
 * Runs the end of a won grade as a chain of routines: clear the tiles, show the banner, play the
 * story video, fade it out and settle the match. Two flags guard the two ways in, the clearing and
 * the banner, so a repeated call does nothing until `Reset` lowers them. `BonusAnim` can also be
 * awaited by itself, which clears the tiles without leading on to the banner. A story video that
 * doesn't arrive is skipped, and the match is settled all the same.
 */
#include "game/gaming/screen/story/GradeEnding.h"

#include "engine/motion/Tweens.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Node.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/hud/GamingUIGift.h"
#include "game/gaming/screen/hud/PlayAreas.h"
#include "game/gaming/screen/picture/ClipRequest.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/picture/PictureTransition.h"
#include "game/gaming/screen/story/GradeFinishBanner.h"

namespace keepsake {

namespace {

constexpr int MostBonusGold = 10;
constexpr float SlideAwaySeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;

bool IsCleared(const Ref<GamingTileItem>& tile) {
    return tile->State() == GamingTileState::Combined;
}

}  // namespace

GradeEnding::GradeEnding(ScreenParts parts, GradeFinishBanner& banner) : _parts(std::move(parts)), _banner(banner) {}

void GradeEnding::Reset() {
    // The routines stop before the flags are lowered, so no step of the old attempt can run on
    // into the next. Hiding the banner also ends its countdown without the call that would start
    // the story.
    StopAllRoutines();
    _banner->Hide();
    _tileBonusGold = 0;
    _isSettlementClearStarted = _isGradeFinishFlowStarted = false;
}

void GradeEnding::ClearTilesAndShowGradeFinish() {
    // `exchange` raises the flag and returns its old value, so the first call passes and later
    // ones leave here.
    if (std::exchange(_isSettlementClearStarted, true)) return;
    CorvaneDebug::LogD("[FlowTrace][3.5/9] ClearTilesAndShowGradeFinish - clearing tiles with coin anim");
    StartRoutine(ClearTilesThenShowBanner());
}

Routine GradeEnding::ClearTilesThenShowBanner() {
    co_await BonusAnim();
    OnGradeFinish();
}

// Ends when each tile of the list is `Combined`, including those that were skipped as spent. With
// no tiles left it ends without waiting.
Routine GradeEnding::BonusAnim() {
    const TileList tiles = _parts.board->GetNotCombineTile();
    const int groups = _parts.board->GetRemainingEliminableGroupCount();
    // Counted before the first tile goes, since clearing would change the number. 4 groups give 4
    // gold, and 13 give 10.
    _tileBonusGold = std::min(groups, MostBonusGold);
    CorvaneDebug::LogD("Remaining matchable group gold bonus after stage three: {0}, matchable groups: {1}",
                       _tileBonusGold, groups);
    // Granted before the first wait, so the gold doesn't depend on the animation being played to
    // its end.
    GameEntry::Gaming->GrantMainLevelSettlementGold(true);

    // One tile bursts per frame, so 30 tiles take 30 frames. Tiles can change in that time, which
    // is why each is checked at its turn and not when the list is made.
    for (const auto& tile : tiles) {
        if (tile->IsSpent()) continue;  // It was in flight, and has made a triple since.
        _parts.effects->PlayGiftDisappearEffect(tile->GetNode().WorldPosition());
        tile->PlaySettlementDisappear({});
        co_await NextFrame();
    }
    while (!std::ranges::all_of(tiles, IsCleared)) co_await NextFrame();
}

void GradeEnding::OnGradeFinish() {
    if (std::exchange(_isGradeFinishFlowStarted, true)) return;
    const GamingComponent& match = *GameEntry::Gaming;
    CorvaneDebug::LogD("[FlowTrace][4/9] OnGradeFinish - showing grade finish node, mode={0}, girlId={1}, grade={2}",
                       match.GameMode(), match.GirlId(), match.CurGrade());
    // The story runs as a routine of this object, so `StopAllRoutines` in `Reset` reaches it too.
    _banner->Show({this, [this] { StartRoutine(FinishWithStory()); }});
}

Routine GradeEnding::FinishWithStory() {
    CorvaneDebug::LogD("[FlowTrace][5/9] OnGradeFinishNodeClick - user clicked, mode={0}, girlId={1}",
                       GameEntry::Gaming->GameMode(), GameEntry::Gaming->GirlId());
    if (MatchPicture::IsGreenBackgroundModel())
        _parts.picture->ShowGreenBackground();
    else
        co_await PlayStoryVideos();
    co_await OnAllStoryVideosComplete();
}

Routine GradeEnding::PlayStoryVideos() {
    const GamingComponent& match = *GameEntry::Gaming;
    const int picId = match.LevelPicID();
    const char* suffix = PictureComponent::StoryFinish;
    _parts.areas->SlideAway(SlideAwaySeconds);
    _parts.board->SetTileContainerActive(false);
    CorvaneDebug::LogD(
        "[FlowTrace][6/9] PlayStoryVideos START (Poststory only) - girlId={0}, storyId={1}, plotPicID={2}",
        match.GirlId(), match.CurStory(), picId);

    CorvaneDebug::LogD("[FlowTrace][7/9] Loading Poststory video - picID={0}, suffix={1}", picId, suffix);
    ClipRequest story(picId, suffix);
    CorvaneDebug::LogD("[FlowTrace][7/9] Effect transition CLOSING");
    co_await _parts.picture->Transition().Close();
    // Awaited only once the iris is shut, so a slow load shows a closed picture and not the old
    // video.
    co_await story.Arrival();

    if (story.Value()) {
        co_await EffectTransitionToStoryVideo(story.Value(), picId);
    } else {
        // The iris is still shut here, and without a clip nothing else would open it.
        _parts.picture->Transition().Reset();
        CorvaneDebug::LogW("[FlowTrace][7/9] SKIP Poststory - video is null, opening settlement");
    }
}

// Expects the iris to be closed. The old video is stopped and the new one prepared and started
// behind it, so that the cut is over before `Open` shows anything.
Routine GradeEnding::EffectTransitionToStoryVideo(VideoClipPtr clip, int picId) {
    MatchPicture& picture = *_parts.picture;
    picture.StopCurrentVideoAndResumeBgmAfterStop();
    CorvaneDebug::LogD("[FlowTrace][7/9] PREPARING Poststory behind effect (length={0}s)", clip->Length());
    co_await picture.PrepareFeature(clip);
    picture.PlayFeature(clip, picId);
    CorvaneDebug::LogD("[FlowTrace][7/9] Effect transition OPENING");
    co_await picture.Transition().Open();
    co_await picture.WaitForFeatureEnd();
    CorvaneDebug::LogD("[FlowTrace][7/9] Poststory video ENDED, opening settlement");
}

// Both ways through `FinishWithStory` end here, with or without a video.
Routine GradeEnding::OnAllStoryVideosComplete() {
    CorvaneDebug::LogD("[FlowTrace][8/9] Story video COMPLETE, opening settlement (SetGameEndData)");
    _parts.areas->SlideBack();
    CorvaneDebug::LogD("[FlowTrace][8/9] Fading out story video for settlement");
    Tweens::Fade(_parts.picture->Target().GetNode(), 0, FadeOutSeconds).SetEase(Ease::InQuad);
    // Waits as long as the fade takes. Stopping the video sooner would cut the picture off while
    // it is still visible. The settlement comes last, when the video has been stopped.
    co_await Seconds(FadeOutSeconds);
    _parts.picture->StopCurrentVideoAndResumeBgmAfterStop();
    GameEntry::Gaming->SetGameEndData(true);
}

}  // namespace keepsake
