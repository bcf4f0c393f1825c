/*
 * Each request puts an empty record in the queue and starts a load that fills it, so pictures
 * appear in the order they were asked for, whichever load ends first. The first picture to load is
 * shown directly, while later ones go through a single change routine. That routine pauses the
 * match, clears the view, plays the closing clip of the picture on show, scans in the next and
 * brings the tiles back. `_finishPicID` names the picture whose closing clip is due, with 0 for
 * none.
 */
#include "game/gaming/screen/picture/PictureQueue.h"

#include "engine/core/Clock.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Node.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/hud/PlayAreas.h"
#include "game/gaming/screen/hud/StageProgress.h"
#include "game/gaming/screen/picture/ClipRequest.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/picture/PictureScan.h"
#include "game/gaming/screen/story/GradeEnding.h"

namespace keepsake {

namespace {

constexpr float UnknownClipSeconds = 4;
constexpr float SettleSeconds = 0.5f;

}  // namespace

PictureQueue::PictureQueue(ScreenParts parts, PictureScan& scan, GradeEnding& ending)
    : _parts(std::move(parts)), _scan(scan), _ending(ending) {}

void PictureQueue::Request(int picId) {
    CorvaneDebug::LogD("Queue image for switching {0}", picId);
    _isChangePic = true;
    _waitChangePic.push_back({picId, nullptr, nullptr});
    StartRoutine(Load(picId));
}

void PictureQueue::Reset() {
    // Loads are stopped before the queue is cleared, since `OnLoadPic` counts on finding the
    // record of its picture.
    StopAllRoutines();
    _waitChangePic.clear();
    _scan->Reset();
    _isChangePic = _areTilesAside = false;
    _finishPicID = 0;
}

Routine PictureQueue::Load(int picId) {
    ClipRequest idle(picId, PictureComponent::Idle);
    co_await idle.Arrival();
    // The blank texture is where the video will be drawn. As it is not null, it also marks the
    // record as filled.
    if (idle.Value()) co_return OnLoadPic({picId, Texture::Blank(), idle.Value()});

    Awaited<TexturePtr> still;
    GameEntry::Picture->LoadTexture(picId, still.Receiver());
    co_await still.Arrival();
    OnLoadPic({picId, still.Value() ? still.Value() : GameEntry::Picture->DefaultTexture(), nullptr});
}

void PictureQueue::OnLoadPic(const ChangePicData& loaded) {
    // Every load has its record, which stays in the queue until it is filled.
    const auto record = std::ranges::find_if(
        _waitChangePic, [&](const ChangePicData& one) { return one.picId == loaded.picId && !one.texture; });
    if (!_parts.picture->HasTexture()) {
        _waitChangePic.erase(record);
        return ShowFirst(loaded);
    }

    _parts.progress->ShowBox();
    CorvaneDebug::LogD("Update queue entry {0}", loaded.picId);
    *record = loaded;
    // The running change reads the queue itself and will come to this record.
    if (_change.IsRunning()) return;
    CorvaneDebug::LogD("Start transition animation");
    _change = StartRoutine(LoadPicAnim());
}

void PictureQueue::ShowFirst(const ChangePicData& picture) {
    CorvaneDebug::LogD("Display the first image directly: {0}, and remove it from the queue", picture.picId);
    if (picture.video) {
        _parts.picture->PlayNextIdle(picture.video, picture.texture);
        _parts.picture->SwapPlayers();
        // Set for a picture with an idle video, whose closing clip plays when the next picture
        // replaces it.
        _finishPicID = picture.picId;
    }
    _parts.picture->Show(picture.texture);
    _isChangePic = !_waitChangePic.empty();
}

Routine PictureQueue::LoadPicAnim() {
    GameEntry::Gaming->GamePause();
    // A picture may be asked for while the tiles are on their way back.
    while (!_waitChangePic.empty()) {
        co_await ClearTheView();
        while (!_waitChangePic.empty()) co_await ChangeToNext();
        // Cleared before the tiles return, so that a request made meanwhile sets it again and the
        // outer loop takes another turn.
        _isChangePic = false;
        co_await BringTilesBack();
    }
    _parts.board->CheckGameEnd();
    CorvaneDebug::LogD("Transition animation finished, CheckGameEnd");
    _scan->Reset();
    GameEntry::Gaming->GameResume();
    ChangeFinished.Emit();
}

Routine PictureQueue::ClearTheView() {
    // With no further level the tiles stay where they are, and the bonus is awaited instead.
    if (!GameEntry::Gaming->IsHaveNextLevel()) co_return co_await _ending->BonusAnim();

    const float slideSeconds = SlideTiles(1);
    _areTilesAside = true;
    if (_finishPicID > 0) _parts.areas->SlideAway(slideSeconds);
    co_await Seconds(slideSeconds);
}

Routine PictureQueue::ChangeToNext() {
    MatchPicture& picture = *_parts.picture;
    if (picture.IsIdlePlaying()) co_await WaitOutClosingClip();

    while (!_waitChangePic.front().texture) co_await NextFrame();
    // Taken out before the waits below, during which `Request` may add to the queue.
    const ChangePicData next = std::move(_waitChangePic.front());
    _waitChangePic.pop_front();
    CorvaneDebug::LogD("{0} removed from the queue", next.picId);
    if (next.video) {
        const Ref<VideoPlayer> player = picture.PlayNextIdle(next.video, next.texture);
        _finishPicID = next.picId;
        // The new video gets time to show its first frame, or the scan would reveal an empty
        // texture.
        co_await MatchPicture::WaitUntilPrepared(player);
    }

    _scan->Play(next.texture);
    co_await Seconds(_scan->Seconds());

    // Must come before `SwapPlayers`: until then the current player is the old one, and after it
    // this would stop the new video.
    picture.StopCurrentVideoAndResumeBgmAfterStop();
    if (!GameEntry::Gaming->IsSettlement()) _parts.areas->SlideBack();
    if (next.video) picture.SwapPlayers();
    picture.Show(next.texture);
    // Hidden only once the picture itself shows the new texture, or the old one would be seen
    // again for a moment.
    _scan->HideNextPicture();
}

/// Ends early by the length of the scan, so that the clip and the scan finish together.
Routine PictureQueue::WaitOutClosingClip() {
    if (_finishPicID > 0) _parts.areas->SlideAway();
    _parts.picture->StopCurrentVideoAndResumeBgmAfterStop();
    _parts.picture->Target().SetHitTarget(true);
    _isSkipPicFinish = false;
    // Holds until `PlayClosingClip` knows the real length, and for the whole wait if there is no
    // clip.
    _videoLoadNextTime = UnknownClipSeconds;

    const RoutineHandle clip = StartRoutine(PlayClosingClip());
    // The limit is read again each frame because it changes when the clip has loaded. For a 6 s
    // clip and a 1 s scan it is 5 s.
    for (float shown = 0; shown < _videoLoadNextTime - _scan->Seconds() && !_isSkipPicFinish; shown += Clock::Delta())
        co_await NextFrame();
    // This ends the routine, not the video, which plays on under the scan until `ChangeToNext`
    // stops it.
    clip.Stop();
    _parts.picture->Target().SetHitTarget(false);
}

Routine PictureQueue::PlayClosingClip() {
    if (_finishPicID == 0) co_return;
    ClipRequest finish(_finishPicID, PictureComponent::Finish);
    co_await finish.Arrival();
    if (!finish.Value()) co_return;

    _videoLoadNextTime = static_cast<float>(finish.Value()->Length());
    _parts.picture->PlayFeature(finish.Value(), _finishPicID);
    co_await _parts.picture->WaitForFeatureEnd();
    // A clip that ends or fails early ends the wait as well.
    _isSkipPicFinish = true;
}

Routine PictureQueue::BringTilesBack() {
    // Tiles that were never moved aside are not moved back, and just the settling time passes. A
    // slide of 0.4 s makes the wait 0.9 s.
    const float slideSeconds = std::exchange(_areTilesAside, false) ? SlideTiles(-1) : 0;
    co_await Seconds(slideSeconds + SettleSeconds);
    if (!GameEntry::Gaming->IsHaveNextLevel()) co_await _ending->BonusAnim();
}

float PictureQueue::SlideTiles(float direction) {
    // The tiles travel one full width of this node, and -1 undoes the move made with 1. The result
    // is the time the move takes, which callers wait out.
    return _parts.board->MoveTileOutScreen(_parts.board->GetTableTile(), direction * GetNode().Size().x);
}

}  // namespace keepsake
