/*
 * Queues samples from the writing thread and adds them to the device's output when Audio's mixing
 * callback asks. Both sides use Audio's one mutex, which the callback already holds when it calls
 * MixInto.
 */
#include "engine/media/AudioStream.h"

#include "engine/core/Math.h"
#include "engine/media/Audio.h"

namespace keepsake {

AudioStream::AudioStream() : _audio(Audio::Share()) {
    const std::scoped_lock lock(_audio->_mixing);
    _audio->_streams.push_back(this);
}

AudioStream::~AudioStream() {
    const std::scoped_lock lock(_audio->_mixing);
    // Once this has the lock, the callback is not inside the stream and can not reach it again.
    std::erase(_audio->_streams, this);
}

void AudioStream::Write(std::span<const int16_t> samples) {
    if (!_audio->HasDevice()) return;
    const std::scoped_lock lock(_audio->_mixing);
    _queued.insert(_queued.end(), samples.begin(), samples.end());
}

void AudioStream::Clear() {
    const std::scoped_lock lock(_audio->_mixing);
    _queued.clear();
}

double AudioStream::QueuedSeconds() const {
    const std::scoped_lock lock(_audio->_mixing);
    // Left and right count separately, so 88200 queued values last one second.
    return static_cast<double>(_queued.size()) / (Audio::SampleRate * Audio::ChannelCount);
}

void AudioStream::SetVolume(float volume) {
    const std::scoped_lock lock(_audio->_mixing);
    _volume = Clamp01(volume);
}

void AudioStream::SetPaused(bool paused) {
    const std::scoped_lock lock(_audio->_mixing);
    _paused = paused;
}

// Takes no lock: the caller holds the mutex, which can not be locked twice.
void AudioStream::MixInto(std::span<int16_t> output) {
    if (_paused) return;
    for (int16_t& sample : output.first(std::min(output.size(), _queued.size()))) {
        // Loud sums stop at the limit instead of wrapping: 30000 plus 10000 gives 32767.
        sample = static_cast<int16_t>(std::clamp<float>(sample + _queued.front() * _volume, INT16_MIN, INT16_MAX));
        _queued.pop_front();
    }
}

}  // namespace keepsake
