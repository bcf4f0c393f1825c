/*
 * Runs a clip through states that Update drives: preparing waits for the feed's first frame,
 * playing moves _time on, and Present hands the moment to the feed and the sound. The feed's
 * timeline only goes forward, so a repeat does not rewind; it adds a lap to _lapStart and takes
 * one off _time. Failures surface in Update, which stops the player before it reports them.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/media/ClipSound.h"
#include "engine/media/OnDemandFeed.h"
#include "engine/media/ThreadedFeed.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"

namespace keepsake {

KEEPSAKE_SCRIPT(VideoPlayer);

namespace {

// This long before the end, the last frame is still up and the next lap's first is not yet due.
constexpr double LastMoment = 0.001;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Value("loop", _looping);
    layout.Value("muted", _muted);
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    _preparing = true;
    // An existing feed is kept, so preparing a prepared player only makes Prepared fire again in a
    // later update.
    if (_feed || !_clip) return;
    if (Clock::IsVirtual())
        _feed = std::make_unique<OnDemandFeed>(_clip);
    else
        _feed = std::make_unique<ThreadedFeed>(_clip);
}

void VideoPlayer::Play() {
    _playing = true;
    if (!_prepared) return Prepare();
    // After the end _time equals Length(), so this brings it back to 0 on the next lap.
    if (_time >= Length()) BeginNextLap();
    Present();
}

void VideoPlayer::Stop() {
    _sound.reset();
    _feed.reset();
    _preparing = _prepared = _playing = false;
    _lapStart = _time = 0;
}

void VideoPlayer::Update() {
    if (!_preparing && !_playing) return;
    // A copy, because Fail destroys the feed before it passes the reason on.
    const std::string error = _feed ? _feed->Error() : "There is no clip.";
    if (!error.empty())
        Fail(error);
    else if (_preparing)
        BecomePrepared();
    else if (!Stage::Current().IsPaused())
        Advance(std::min<double>(Clock::RealDelta(), Clock::MaxDelta));
}

void VideoPlayer::BecomePrepared() {
    if (!_feed->IsReady()) return;
    _preparing = false;
    _prepared = true;
    if (!_sound && !_feed->Sound().empty()) _sound = std::make_unique<ClipSound>(_feed->Sound());
    if (_playing) Present();
    Prepared.EmitGuarded(*this);
}

void VideoPlayer::Advance(double seconds) {
    _time += seconds;
    if (_time < Length()) return Present();
    if (_looping) {
        BeginNextLap();
    } else {
        _time = Length();
        _playing = false;
    }
    Present();
    // Comes last, since a handler may call Play, Stop or SetClip and change the state used above.
    Ended.EmitGuarded(*this);
}

void VideoPlayer::BeginNextLap() {
    _lapStart += Length();
    _time -= Length();
}

void VideoPlayer::Present() {
    // On its first lap, a 5-second clip that has ended asks for 4.999, since 5 would already be
    // the repeat's first frame.
    if (_target) _feed->Show(*_target, _lapStart + std::min(_time, Length() - LastMoment));
    if (_sound && _playing)
        _sound->Follow(_lapStart + _time, _looping ? std::nullopt : std::optional(_lapStart + Length()), _muted);
}

void VideoPlayer::Hush() {
    if (_sound) _sound->Hush();
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    Log::Warning(Format("Video '{0}' cannot be played. {1}", _clip ? _clip->Name() : "", reason));
    Failed.EmitGuarded(*this, reason);
}

}  // namespace keepsake
