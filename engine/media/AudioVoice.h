#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace keepsake {

class AudioClip;

/// One playing of a clip, from when it is made until it ends or is destroyed. It runs on real time, and keeps that time
/// also when there is no device to hear it on.
class AudioVoice final : public Object {
public:
    struct Options {
        float volume = 1;
        bool loop = false;
        float fadeInSeconds = 0;
    };

    AudioVoice(std::shared_ptr<AudioClip> clip, const Options& options);
    ~AudioVoice() override;

    /// From 0 to 1.
    void SetVolume(float volume);
    /// The volume as it is heard now, under the fade.
    float Loudness() const;
    void SetPaused(bool paused);
    /// By itself or with all the audio.
    bool IsPaused() const;
    bool HasEnded() const;

private:
    /// The mixer's side of a voice.
    class Output;
    class EffectOutput;
    class MusicOutput;

    std::unique_ptr<Output> OpenOutput();
    void Advance();
    void ApplyPause();

    std::shared_ptr<AudioClip> _clip;
    Options _options;
    /// Null while nothing can be heard.
    std::unique_ptr<Output> _output;
    double _playedSeconds = 0;
    bool _paused = false;
};

}  // namespace keepsake
