#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct Mix_Chunk;

namespace keepsake {

class Audio;

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of music or a sound effect, which any number of `AudioVoice`s can play at once.
class AudioClip {
public:
    /// Throws `AudioError` when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string ogg);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    double Seconds() const { return _seconds; }

private:
    friend class AudioVoice;

    /// The whole clip as samples, decoded on first use. Null when that fails.
    Mix_Chunk* Decoded();

    std::shared_ptr<Audio> _audio;
    std::string _ogg;
    double _seconds;
    Mix_Chunk* _decoded = nullptr;
};

}  // namespace keepsake
