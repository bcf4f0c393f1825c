/*
 * Loads the story's opening video, plays it between two closings of the iris, and then puts the
 * match's own picture and music back. Preloading is optional: it leaves its result in `_clip`, and
 * playing loads the clip itself if that is null. Each path through `PlayOpeningVideo` passes
 * `FinishOpeningVideo` once, so a video that can't be shown doesn't hold up the match.
 */
#include "game/gaming/screen/story/OpeningVideo.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Node.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/hud/PlayAreas.h"
#include "game/gaming/screen/picture/ClipRequest.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/picture/PictureTransition.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

namespace {

constexpr const char* Suffix = PictureComponent::StoryOpen;

}  // namespace

// The ids are read once, so the story marked as played is the one whose video was looked up.
// `_videoId` is computed from the other two and must stay declared after them.
OpeningVideo::OpeningVideo(ScreenParts parts)
    : _parts(std::move(parts)),
      _girlId(GameEntry::Gaming->GirlId()),
      _storyId(GameEntry::Gaming->CurStory()),
      _videoId(GameEntry::Girls->GetStoryOpenResourceID(_girlId, _storyId)) {}

Routine OpeningVideo::PreloadOpeningVideo() {
    if (MatchPicture::IsGreenBackgroundModel()) co_return;
    CorvaneDebug::LogD(
        "[FlowTrace][0.1/9] PreloadOpeningVideo START - girlId={0}, storyId={1}, openVideoID={2}, suffix={3}", _girlId,
        _storyId, _videoId, Suffix);
    ClipRequest request(_videoId, Suffix);
    co_await request.Arrival();
    // A failed load and a clip that doesn't exist are logged differently, but both leave `_clip`
    // null, and `PlayOpeningVideo` then tries once more.
    if (request.Failed()) co_return CorvaneDebug::LogW("[FlowTrace][0.1/9] PreloadOpeningVideo FAILED");
    _clip = request.Value();
    CorvaneDebug::LogD("[FlowTrace][0.1/9] PreloadOpeningVideo DONE - clip=" +
                       (_clip ? Format("loaded ({0}s)", _clip->Length()) : std::string("null")));
    if (!_clip) co_return;

    const double preparing = Clock::Time();
    // Done while the loading screen still covers the picture, as `MatchStartup` ends that screen
    // only after this routine.
    co_await _parts.picture->PrepareFeature(_clip);
    CorvaneDebug::LogD("[FlowTrace][0.2/9] PreloadOpeningVideo PREPARED - isPrepared={0}, prepareTime={1:F2}s",
                       _parts.picture->FeaturePlayer().IsPrepared(), Clock::Time() - preparing);
}

Routine OpeningVideo::PlayOpeningVideo() {
    // There is no video in this mode, but the story must still be marked, and the music and idle
    // video started.
    if (MatchPicture::IsGreenBackgroundModel()) co_return FinishOpeningVideo();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] PlayOpeningVideo - girlId={0}, storyId={1}, preloaded={2}", _girlId,
                       _storyId, _clip != nullptr);
    _parts.areas->SlideAway();
    // Not undone here: `MatchStartup` shows the tiles again just before it deals them.
    _parts.board->SetTileContainerActive(false);

    if (_clip)
        CorvaneDebug::LogD("[FlowTrace][0.5/9] PLAYING opening video from preloaded clip (length={0}s)",
                           _clip->Length());
    else
        co_await LoadOnDemand();

    if (_clip)
        co_await PlayOpeningVideoWithTransition();
    else
        FinishOpeningVideo();
    // Comes after either outcome, since the areas were moved away before it was known whether
    // there is a clip.
    _parts.areas->ResetFinishVideoUIState();
}

Routine OpeningVideo::LoadOnDemand() {
    CorvaneDebug::LogD("[FlowTrace][0.5/9] PlayOpeningVideo - loading on demand (openVideoID={0}, suffix={1})",
                       _videoId, Suffix);
    ClipRequest request(_videoId, Suffix);
    co_await request.Arrival();
    _clip = request.Value();
    if (_clip)
        CorvaneDebug::LogD("[FlowTrace][0.5/9] PLAYING opening video (length={0}s)", _clip->Length());
    else if (request.Failed())
        CorvaneDebug::LogW("[FlowTrace][0.5/9] SKIP opening video - load failed, proceeding to game");
    else
        CorvaneDebug::LogW("[FlowTrace][0.5/9] SKIP opening video - not found, proceeding to game");
}

Routine OpeningVideo::PlayOpeningVideoWithTransition() {
    MatchPicture& picture = *_parts.picture;
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening transition CLOSING");
    co_await picture.Transition().Close();
    // Needed here even after a preload, because a clip that was loaded on demand hasn't been
    // prepared yet.
    co_await picture.PrepareFeature(_clip);
    const VideoPlayer& player = picture.FeaturePlayer();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening player {0} - isPrepared={1}, audioTracks={2}, active={3}",
                       player.GetNode().Name(), player.IsPrepared(), _clip->AudioTrackCount(),
                       player.GetNode().ActiveInHierarchy());
    picture.PlayFeature(_clip, _videoId);
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening transition OPENING");
    co_await picture.Transition().Open();

    co_await picture.WaitForFeatureEnd();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening video ENDED");

    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening finish transition CLOSING");
    co_await picture.Transition().Close();
    // Stands between closing and opening, so that the change back to the idle video is out of
    // sight.
    FinishOpeningVideo();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening finish transition OPENING");
    co_await picture.Transition().Open();
}

// The opening video is stopped before the idle one restarts. Lowering the flag keeps
// `MatchStartup::Run`, which tests it, from playing the video again.
void OpeningVideo::FinishOpeningVideo() {
    _parts.picture->StopCurrentVideoAndResumeBgmAfterStop();
    GameEntry::Girls->MarkStoryOpeningPlayed(_girlId, _storyId);
    GameEntry::Gaming->SetNeedPlayOpeningVideo(false);
    SoundExtension::PlayMusicByIdAndGirlId(SoundID::Music, _girlId, /*forceReplay=*/true);
    _parts.picture->RestartStandbyVideo();
}

}  // namespace keepsake
