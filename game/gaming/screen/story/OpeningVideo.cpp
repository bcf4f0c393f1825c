#include "game/gaming/screen/story/OpeningVideo.h"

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
    _clip = request.Value();
    if (!_clip) co_return CorvaneDebug::LogW("[FlowTrace][0.1/9] PreloadOpeningVideo FAILED");

    CorvaneDebug::LogD("[FlowTrace][0.1/9] PreloadOpeningVideo DONE - clip=loaded ({0}s)", _clip->Length());
    co_await _parts.picture->PrepareFeature(_clip);
}

Routine OpeningVideo::PlayOpeningVideo() {
    if (MatchPicture::IsGreenBackgroundModel()) co_return FinishOpeningVideo();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] PlayOpeningVideo - girlId={0}, storyId={1}, preloaded={2}", _girlId,
                       _storyId, _clip != nullptr);
    _parts.areas->SlideAway();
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
    else
        CorvaneDebug::LogW("[FlowTrace][0.5/9] SKIP opening video - load failed, proceeding to game");
}

Routine OpeningVideo::PlayOpeningVideoWithTransition() {
    MatchPicture& picture = *_parts.picture;
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening transition CLOSING");
    co_await picture.Transition().Close();
    co_await picture.PrepareFeature(_clip);
    picture.PlayFeature(_clip, _videoId);
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening transition OPENING");
    co_await picture.Transition().Open();

    co_await picture.WaitForFeatureEnd();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening video ENDED");

    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening finish transition CLOSING");
    co_await picture.Transition().Close();
    FinishOpeningVideo();
    CorvaneDebug::LogD("[FlowTrace][0.5/9] Opening finish transition OPENING");
    co_await picture.Transition().Open();
}

void OpeningVideo::FinishOpeningVideo() {
    _parts.picture->StopCurrentVideoAndResumeBgmAfterStop();
    GameEntry::Girls->MarkStoryOpeningPlayed(_girlId, _storyId);
    GameEntry::Gaming->SetNeedPlayOpeningVideo(false);
    SoundExtension::PlayMusicByIdAndGirlId(SoundID::Music, _girlId, /*forceReplay=*/true);
    _parts.picture->RestartStandbyVideo();
}

}  // namespace keepsake
