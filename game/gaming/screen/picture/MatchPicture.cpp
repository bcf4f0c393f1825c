/*
 * Two idle players take turns, so that a new idle video can start in its own texture while the old
 * one is on show, and a third player runs features. An idle video started by `PlayIdle` and a
 * feature both draw into the current idle player's texture, so moving between them leaves no gap.
 * A story's idle video is loaded by a routine, and is kept aside for `RestartStandbyVideo` while
 * the opening video is due. Pausing and resuming the music hang on one flag, set by `PlayFeature`
 * and cleared when the video is stopped.
 */
#include "game/gaming/screen/picture/MatchPicture.h"

#include "engine/core/Clock.h"
#include "engine/media/VideoPlayer.h"
#include "engine/motion/Tweens.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/GamingDeveloperTools.h"
#include "game/gaming/screen/picture/ClipRequest.h"
#include "game/gaming/screen/picture/PictureTransition.h"
#include "game/girls/media/StoryVideoSubtitleController.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"

namespace keepsake {

KEEPSAKE_SCRIPT(MatchPicture);

namespace {

constexpr float DownloadCheckSeconds = 0.25f;

}  // namespace

bool MatchPicture::IsGreenBackgroundModel() {
    return GameEntry::Level->IsGreenBackgroundModel();
}

// The player is taken by value, so the wait stays with the same one even if `SwapPlayers`
// exchanges the fields meanwhile.
Routine MatchPicture::WaitUntilPrepared(Ref<VideoPlayer> player) {
    for (float waited = 0; player->IsPreparing() && waited < PrepareSeconds; waited += Clock::Delta())
        co_await NextFrame();
}

void MatchPicture::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_imgTarget", _imgTarget);
    layout.Field("_transition", _transition);
    layout.Field("_videoPlayer1", _curVideoPlayer);
    layout.Field("_videoPlayer2", _nextVidePlayer);
    layout.Field("_featurePlayer", _featurePlayer);
    layout.Field("_subtitleController", _subtitleController);
}

void MatchPicture::ResetPicAnim() {
    StopEverything();
    _transition->Reset();
    // A tween still running on the picture would go on changing it after the alpha is put back to
    // 1.
    Tweens::Kill(_imgTarget->GetNode());
    _imgTarget->GetNode().SetAlpha(1);
    Show(nullptr);
    _imgTarget->SetHitTarget(false);
    _storyStandbyFallbackTexture = nullptr;
    SetMuteIdleVideoForLoading(false);
}

void MatchPicture::StopEverything() {
    // Routines go first, so that no load finishes later and starts a video on a player that has
    // been emptied.
    StopAllRoutines();
    StopCurrentVideoAndResumeBgmAfterStop();
    for (const auto& player : {_curVideoPlayer, _nextVidePlayer, _featurePlayer}) {
        player->SetClip(nullptr);
        player->SetTarget(nullptr);
    }
    // Otherwise `RestartStandbyVideo` could bring back the clip of an earlier picture.
    _savedStandbyClip = nullptr;
}

bool MatchPicture::HasTexture() const {
    return _imgTarget->GetTexture() != nullptr;
}

void MatchPicture::Show(TexturePtr texture) {
    _imgTarget->SetTexture(std::move(texture));
}

void MatchPicture::ShowGreenBackground() {
    StopEverything();
    if (const TexturePtr& green = *GamingDeveloperTools::GreenTexture) return Show(green);
    CorvaneDebug::LogW("Green screen mode is enabled, but the uploaded green screen image is missing");
}

void MatchPicture::LoadStandby(int picId) {
    // One idle video serves the whole story, so later requests are ignored once a texture is on
    // show or a load is running.
    if (HasTexture() || _standbyLoad.IsRunning())
        return CorvaneDebug::LogD("[FlowTrace] LoadPic skipped - story flow keeps single standby video");
    CorvaneDebug::LogD("[FlowTrace] LoadPic - story flow first load, loading standby video");
    _standbyLoad = StartRoutine(FollowStandby(picId));
}

Routine MatchPicture::FollowStandby(int picId) {
    const auto isOnDevice = [picId] { return GameEntry::Picture->HasPictureAssetExisted(picId); };
    // Read before the load, because the download may finish during it. A picture that was missing
    // at this point is loaded a second time, even if it has arrived by the end of the first load.
    const bool wasOnDevice = isOnDevice();
    co_await LoadStandbyMedia(picId);
    if (wasOnDevice) co_return;
    while (!isOnDevice()) co_await Seconds(DownloadCheckSeconds);
    // By now the story's closing video may have the screen.
    if (!GameEntry::Gaming->IsSettlement()) co_await LoadStandbyMedia(picId);
}

Routine MatchPicture::LoadStandbyMedia(int picId) {
    const char* suffix = PictureComponent::StoryIdle;
    ClipRequest standby(picId, suffix);
    co_await standby.Arrival();
    if (!standby.Value()) {
        co_await LoadStandbyFallback(picId);
    } else if (GameEntry::Gaming->NeedPlayOpeningVideo()) {
        // Playing it now would put it on the screen ahead of the opening video.
        _savedStandbyClip = standby.Value();
        CorvaneDebug::LogD(
            "[FlowTrace] LoadPic - story standby video cached until opening completes (pic={0}, suffix={1})", picId,
            suffix);
    } else {
        PlayIdle(standby.Value());
        CorvaneDebug::LogD("[FlowTrace] LoadPic - story standby video playing (pic={0}, suffix={1})", picId, suffix);
    }
}

Routine MatchPicture::LoadStandbyFallback(int picId) {
    Awaited<TexturePtr> still;
    GameEntry::Picture->LoadTexture(picId, still.Receiver());
    co_await still.Arrival();
    // Kept even when it is not shown now, since `RestartStandbyVideo` falls back on it after the
    // opening video.
    _storyStandbyFallbackTexture = still.Value() ? still.Value() : GameEntry::Picture->DefaultTexture();
    if (!GameEntry::Gaming->NeedPlayOpeningVideo()) Show(_storyStandbyFallbackTexture);
    CorvaneDebug::LogD("[FlowTrace] LoadPic - story standby fallback image loaded (pic={0})", picId);
}

// The green texture comes first, then the clip that was held back, then the still. If there is
// neither clip nor still, the picture is left as it is.
void MatchPicture::RestartStandbyVideo() {
    if (IsGreenBackgroundModel()) return ShowGreenBackground();
    if (_savedStandbyClip) {
        CorvaneDebug::LogD("[FlowTrace] RestartStandbyVideo - restoring standby video clip, isLooping=true");
        // The field is emptied as the clip is handed over, so a second call does not start it
        // again.
        return PlayIdle(std::exchange(_savedStandbyClip, nullptr));
    }
    if (_storyStandbyFallbackTexture) Show(_storyStandbyFallbackTexture);
    CorvaneDebug::LogW("[FlowTrace] RestartStandbyVideo - no saved standby clip, fallbackTexture={0}",
                       _storyStandbyFallbackTexture != nullptr);
}

void MatchPicture::PlayIdle(VideoClipPtr clip) {
    PlayVideo(*_curVideoPlayer, std::move(clip), EnsureVideoRendererReady());
}

VideoPlayer& MatchPicture::PlayNextIdle(VideoClipPtr clip, TexturePtr texture) {
    PlayVideo(*_nextVidePlayer, std::move(clip), std::move(texture));
    return *_nextVidePlayer;
}

void MatchPicture::SwapPlayers() {
    // Just the references change places: neither player is stopped, and the one before becomes the
    // spare for the next video.
    std::swap(_curVideoPlayer, _nextVidePlayer);
}

bool MatchPicture::IsIdlePlaying() const {
    return _curVideoPlayer->IsPlaying();
}

Routine MatchPicture::PrepareFeature(VideoClipPtr clip) {
    _featurePlayer->SetClip(std::move(clip));
    // A clip prepared earlier is not prepared again, and the wait then ends at once.
    if (!_featurePlayer->IsPrepared()) _featurePlayer->Prepare();
    return WaitUntilPrepared(_featurePlayer);
}

void MatchPicture::PlayFeature(VideoClipPtr clip, int subtitleId) {
    // The idle video draws into the texture that the feature is about to use, so it must stop
    // first.
    _curVideoPlayer->Stop();
    // When one feature follows another, the music is paused for the first alone, which matches the
    // single resume later.
    if (!std::exchange(_isPauseBgmForStoryVideo, true)) SoundExtension::PauseMusic();
    PlayVideo(*_featurePlayer, std::move(clip), EnsureVideoRendererReady());
    _subtitleController->Play(_featurePlayer, subtitleId);
}

Routine MatchPicture::WaitForFeatureEnd() {
    // A player that is still preparing would fail the loop's test and end the feature before it
    // began.
    co_await WaitUntilPrepared(_featurePlayer);
    while (_featurePlayer->IsPrepared() && _featurePlayer->IsPlaying()) co_await NextFrame();
    _featurePlayer->Stop();
    // The music stays paused here, so that another feature can follow.
    // `StopCurrentVideoAndResumeBgmAfterStop` lets it go on.
    _subtitleController->Stop();
}

void MatchPicture::StopCurrentVideoAndResumeBgmAfterStop() {
    _subtitleController->Stop();
    _curVideoPlayer->Stop();
    _featurePlayer->Stop();
    // Resumes only what `PlayFeature` paused, so calling this with no feature played leaves the
    // music alone.
    if (std::exchange(_isPauseBgmForStoryVideo, false)) SoundExtension::ResumeCurrentMusic();
}

void MatchPicture::PlayVideo(VideoPlayer& player, VideoClipPtr clip, TexturePtr texture) {
    CorvaneDebug::LogD("{0} plays video {1}", player.GetNode().Name(), clip->Name());
    player.SetTarget(std::move(texture));
    player.SetClip(std::move(clip));
    // Applied before `Play`, so that a video that must be silent is not heard at its start.
    ApplyMuteRules();
    player.Play();
}

/// The videos on show take turns at one texture, so the last frame of each stays until the first of the next.
TexturePtr MatchPicture::EnsureVideoRendererReady() {
    // The first use makes the texture and shows it. Later the picture may be showing something
    // else, such as a still, and is pointed back at the same texture.
    if (!_curVideoPlayer->Target()) {
        _curVideoPlayer->SetTarget(Texture::Blank());
        Show(_curVideoPlayer->Target());
        CorvaneDebug::LogD("[FlowTrace] EnsureVideoRendererReady - created render texture for {0}, sized by its video",
                           _curVideoPlayer->GetNode().Name());
    } else if (_imgTarget->GetTexture() != _curVideoPlayer->Target()) {
        Show(_curVideoPlayer->Target());
        CorvaneDebug::LogD("[FlowTrace] EnsureVideoRendererReady - reconnected the picture to {0}'s render texture",
                           _curVideoPlayer->GetNode().Name());
    } else {
        CorvaneDebug::LogD("[FlowTrace] EnsureVideoRendererReady - render pipeline already connected");
    }
    return _curVideoPlayer->Target();
}

void MatchPicture::SetMuteIdleVideoForLoading(bool mute) {
    _isMuteIdleVideoForLoading = mute;
    ApplyMuteRules();
}

void MatchPicture::ApplyMuteRules() {
    // Both idle players follow one rule, so a swap never changes what is heard. The loading mute
    // does not reach the feature.
    const bool muteIdle = VideoAudioControlUtility::ShouldMuteIdleVideo(_isMuteIdleVideoForLoading);
    _curVideoPlayer->SetMuted(muteIdle);
    _nextVidePlayer->SetMuted(muteIdle);
    _featurePlayer->SetMuted(VideoAudioControlUtility::ShouldMuteFinishVideo());
}

}  // namespace keepsake
