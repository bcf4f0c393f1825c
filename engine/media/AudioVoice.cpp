/*
 * Plays a clip through a mixer channel or the single music track, and keeps its own count of the
 * seconds played. The constructor picks the output, then sets the volume, starts it and applies
 * the pause. After that, Advance moves the time and the fade on in the stage's Completions phase.
 * Without an output the same count goes on, and decides when the voice has ended.
 */
#include "engine/media/AudioVoice.h"

#include <SDL_mixer.h>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/Stage.h"

namespace keepsake {
namespace {

/// Decoding a longer clip whole would stall a frame, so it goes to the mixer's one streaming track.
constexpr double LongestEffectSeconds = 6;
constexpr int LoopForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float loudness) {
    return RoundToInt(loudness * MIX_MAX_VOLUME);
}

}  // namespace

// Hides whether a voice has a channel or the music track. Destroying an output stops its sound and
// gives back what it held.
class AudioVoice::Output {
public:
    virtual ~Output() = default;

    virtual void Play(bool loop) = 0;
    virtual void SetLoudness(float loudness) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasEnded() const = 0;
};

class AudioVoice::EffectOutput final : public Output {
public:
    EffectOutput(Audio& audio, Mix_Chunk& samples, int track) : _audio(audio), _samples(samples), _track(track) {}
    ~EffectOutput() override {
        // Halt before returning the track, or the next voice could be given one that still plays.
        Mix_HaltChannel(_track);
        _audio.ReturnTrack(_track);
    }

    // For a channel the number counts extra repeats, so 0 plays once; for music it counts the
    // plays, so once is 1.
    void Play(bool loop) override { Mix_PlayChannel(_track, &_samples, loop ? LoopForever : 0); }
    void SetLoudness(float loudness) override { Mix_Volume(_track, MixerVolume(loudness)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_track) : Mix_Resume(_track); }
    // A paused track still counts as playing, so pausing does not end a voice.
    bool HasEnded() const override { return !Mix_Playing(_track); }

private:
    Audio& _audio;
    Mix_Chunk& _samples;
    int _track;
};

class AudioVoice::MusicOutput final : public Output {
public:
    // The flag keeps other voices off the music track until this output is destroyed.
    MusicOutput(Audio& audio, Mix_Music& music) : _audio(audio), _music(music) { _audio._musicTrackTaken = true; }
    ~MusicOutput() override {
        Mix_FreeMusic(&_music);
        _audio._musicTrackTaken = false;
    }

    void Play(bool loop) override { Mix_PlayMusic(&_music, loop ? LoopForever : 1); }
    void SetLoudness(float loudness) override { Mix_VolumeMusic(MixerVolume(loudness)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool HasEnded() const override { return !Mix_PlayingMusic(); }

private:
    Audio& _audio;
    Mix_Music& _music;
};

AudioVoice::AudioVoice(std::shared_ptr<AudioClip> clip, const Options& options)
    : _clip(std::move(clip)), _options(options), _output(OpenOutput()) {
    // The volume is set before playing so that a fade starts from silence. The pause comes after,
    // because starting a track clears its pause.
    SetVolume(options.volume);
    if (_output) _output->Play(options.loop);
    ApplyPause();
    _clip->_audio->PauseChanged.Add(this, &AudioVoice::ApplyPause);
    Stage::Current().On(Phase::Completions).Add(this, &AudioVoice::Advance);
}

// Defined here because the header only declares Output, and deleting it needs the full class.
AudioVoice::~AudioVoice() = default;

void AudioVoice::SetVolume(float volume) {
    _options.volume = Clamp01(volume);
    if (_output) _output->SetLoudness(Loudness());
}

float AudioVoice::Loudness() const {
    // With no fade this returns at once, which also avoids dividing by zero. At volume 0.8, half a
    // second into a two-second fade gives 0.2.
    if (_playedSeconds >= _options.fadeInSeconds) return _options.volume;
    return _options.volume * Clamp01(static_cast<float>(_playedSeconds) / _options.fadeInSeconds);
}

void AudioVoice::SetPaused(bool paused) {
    _paused = paused;
    ApplyPause();
}

bool AudioVoice::IsPaused() const {
    return _paused || _clip->_audio->IsPaused();
}

bool AudioVoice::HasEnded() const {
    // The device lags behind the frames, and going by the clock would cut off the tail.
    if (_output) return _output->HasEnded();
    return !_options.loop && _playedSeconds >= _clip->Seconds();
}

std::unique_ptr<AudioVoice::Output> AudioVoice::OpenOutput() {
    Audio& audio = *_clip->_audio;
    if (!audio.HasDevice()) return nullptr;
    // A long clip that finds the music track taken goes to the other branch and is decoded whole.
    if (_clip->Seconds() > LongestEffectSeconds && !audio._musicTrackTaken) {
        SDL_RWops* file = SDL_RWFromConstMem(_clip->_ogg.data(), static_cast<int>(_clip->_ogg.size()));
        if (Mix_Music* music = Mix_LoadMUS_RW(file, SDL_TRUE)) return std::make_unique<MusicOutput>(audio, *music);
    } else if (Mix_Chunk* samples = _clip->Decoded()) {
        const std::optional<int> track = audio.TakeTrack();
        // With all tracks taken the voice stays silent, without an error, and still keeps time.
        return track ? std::make_unique<EffectOutput>(audio, *samples, *track) : nullptr;
    }
    Log::Error(Format("Can not decode a sound: {0}", Mix_GetError()));
    return nullptr;
}

void AudioVoice::Advance() {
    if (IsPaused()) return;
    // Noted before the time moves, so that the frame which completes the fade still sends the full
    // volume: from 0.99 to 1.01 of a one-second fade, say.
    const bool wasFading = _playedSeconds < _options.fadeInSeconds;
    _playedSeconds += Clock::RealDelta();
    if (wasFading && _output) _output->SetLoudness(Loudness());
}

void AudioVoice::ApplyPause() {
    // Uses the combined state, so resuming all the audio leaves a voice that was paused by itself
    // paused.
    if (_output) _output->SetPaused(IsPaused());
}

}  // namespace keepsake
