#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"

namespace keepsake {

class AudioStream;

/// The sound output, which clips, voices and streams share. It is opened on first use. On virtual time, and on a
/// machine with no audio device, everything carries on in silence.
class Audio final : public Object {
public:
    /// All sound is 16-bit stereo at this rate.
    static constexpr int SampleRate = 44100;
    static constexpr int ChannelCount = 2;

    static Audio& Current() { return *Share(); }
    /// For those that must keep the device open for as long as they live.
    static std::shared_ptr<Audio> Share();

    Audio();
    ~Audio() override;

    bool HasDevice() const { return _hasDevice; }

    /// Holds everything that sounds where it is, as when the game goes to the background.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Signal<> PauseChanged;

private:
    friend class AudioStream;
    friend class AudioVoice;

    bool OpenDevice();
    /// None when all are taken.
    std::optional<int> TakeTrack();
    void ReturnTrack(int track) { _freeTracks.push_back(track); }
    static void MixStreams(void* audio, uint8_t* output, int bytes);

    bool _hasDevice = false;
    bool _musicTrackTaken = false;
    std::vector<int> _freeTracks;

    /// Guards what the device's thread reads: these two, and the inside of every stream.
    std::mutex _mixing;
    bool _paused = false;
    std::vector<AudioStream*> _streams;
};

}  // namespace keepsake
