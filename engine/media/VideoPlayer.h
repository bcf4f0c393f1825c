#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class ClipSound;
class VideoFeed;

/// Plays a clip, with its sound, into a texture. The texture keeps the last frame, and several players may take turns
/// at one. A player runs on real time, and waits where it is while its node is hidden or the game is in the background.
///
///     _picture->SetTexture(_player->Target());
///     _player->SetClip(clip);
///     _player->Ended.Add(this, &StoryView::OnVideoEnd);
///     _player->Play();
///
/// In a layout: `loop`, `muted`.
class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    void Bind(Binder& layout) override;

    const VideoClipPtr& Clip() const { return _clip; }
    /// Another clip, or none, stops the player.
    void SetClip(VideoClipPtr clip);
    /// A blank texture of its own at first. It takes on the clip's size. With none, only the sound is played.
    const TexturePtr& Target() const { return _target; }
    void SetTarget(TexturePtr target) { _target = std::move(target); }

    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    /// Gets the first frame ready without showing it. `Prepared` or `Failed` follows in a later update.
    void Prepare();
    /// Starts when it is prepared, preparing if need be. After the end, it starts again.
    void Play();
    /// Lets go of the decoder; the clip must be prepared anew.
    void Stop();

    /// From `Prepare` or `Play` until it is prepared, fails or is stopped.
    bool IsPreparing() const { return _preparing; }
    bool IsPrepared() const { return _prepared; }
    /// From `Play` until the end, a failure or `Stop`.
    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip.
    double Time() const { return _time; }
    /// The clip's, or 0.
    double Length() const { return _clip ? _clip->Length() : 0; }

    Signal<VideoPlayer&> Prepared;
    /// At the end of the clip; when looping, of every lap.
    Signal<VideoPlayer&> Ended;
    /// With the reason, which is also logged. The player has stopped.
    Signal<VideoPlayer&, const std::string&> Failed;

    void Update() override;

protected:
    void OnDisable() override { Hush(); }
    void OnApplicationPause(bool /*paused*/) override { Hush(); }

private:
    void BecomePrepared();
    void Advance(double seconds);
    void BeginNextLap();
    void Present();
    void Hush();
    void Fail(const std::string& reason);

    VideoClipPtr _clip;
    TexturePtr _target = Texture::Blank();
    bool _looping = false;
    bool _muted = false;

    std::unique_ptr<VideoFeed> _feed;
    std::unique_ptr<ClipSound> _sound;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    /// On the feed's timeline.
    double _lapStart = 0;
    double _time = 0;
};

}  // namespace keepsake
