#pragma once

#include "engine/media/VideoClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class PictureTransition;
class RawImage;
class StoryVideoSubtitleController;
class VideoPlayer;

/// The picture behind the board, and its video players. It shows a still, an idle video that loops, or a feature: a
/// video that plays once, with subtitles, while the music waits.
class MatchPicture final : public Behaviour {
public:
    /// How long a player gets to show its first frame.
    static constexpr float PrepareSeconds = 4;

    /// The developers' mode in which one texture stands for every picture and video.
    static bool IsGreenBackgroundModel();
    /// Ends when the player is prepared, has failed or has had its time.
    static Routine WaitUntilPrepared(Ref<VideoPlayer> player);

    void Bind(Binder& layout) override;

    /// Stops everything and shows nothing.
    void ResetPicAnim();
    RawImage& Target() const { return *_imgTarget; }
    PictureTransition& Transition() const { return *_transition; }
    bool HasTexture() const;
    void Show(TexturePtr texture);
    void ShowGreenBackground();

    /// A story's one idle video, or its still when that is missing. It is held back while the opening video is due.
    /// A picture that is still being downloaded takes over from the placeholder when it arrives.
    void LoadStandby(int picId);
    void RestartStandbyVideo();

    /// Starts an idle video in a texture that need not be on show yet. The one before plays on until `SwapPlayers`.
    VideoPlayer& PlayNextIdle(VideoClipPtr clip, TexturePtr texture);
    void SwapPlayers();
    bool IsIdlePlaying() const;

    /// Plays the opening and the story videos.
    const VideoPlayer& FeaturePlayer() const { return *_featurePlayer; }
    Routine PrepareFeature(VideoClipPtr clip);
    /// `subtitleId` is the picture id that the lines are listed under.
    void PlayFeature(VideoClipPtr clip, int subtitleId);
    /// A feature that fails, or shows no frame in time, has ended too.
    Routine WaitForFeatureEnd();
    /// Stops the video on show, which keeps its last frame, and lets the music go on.
    void StopCurrentVideoAndResumeBgmAfterStop();

    void SetMuteIdleVideoForLoading(bool mute);
    void ApplyMuteRules();

private:
    Routine FollowStandby(int picId);
    Routine LoadStandbyMedia(int picId);
    Routine LoadStandbyFallback(int picId);
    void PlayIdle(VideoClipPtr clip);
    void PlayVideo(VideoPlayer& player, VideoClipPtr clip, TexturePtr texture);
    TexturePtr EnsureVideoRendererReady();
    void StopEverything();

    Ref<RawImage> _imgTarget;
    Ref<PictureTransition> _transition;
    Ref<VideoPlayer> _curVideoPlayer, _nextVidePlayer, _featurePlayer;
    Ref<StoryVideoSubtitleController> _subtitleController;

    RoutineHandle _standbyLoad;
    VideoClipPtr _savedStandbyClip;
    TexturePtr _storyStandbyFallbackTexture;
    bool _isMuteIdleVideoForLoading = false;
    bool _isPauseBgmForStoryVideo = false;
};

}  // namespace keepsake
