#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

namespace keepsake {

class Audio;

/// Sound that is handed over as it is made, such as a video's, and mixed in with all the rest. Make and destroy it on
/// the game's thread; any thread may use it in between. With no audio device, what is written is dropped at once.
class AudioStream {
public:
    AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// Appends left and right samples in turn, at `Audio::SampleRate`.
    void Write(std::span<const int16_t> samples);
    /// Drops what has not been heard yet.
    void Clear();
    double QueuedSeconds() const;

    /// From 0 to 1. A silent stream is still used up at its pace.
    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    friend class Audio;

    void MixInto(std::span<int16_t> output);

    std::shared_ptr<Audio> _audio;
    std::deque<int16_t> _queued;
    float _volume = 1;
    bool _paused = false;
};

}  // namespace keepsake
