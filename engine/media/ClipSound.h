#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/media/AudioStream.h"

namespace keepsake {

class VideoClip;

/// The clip's sound in the form of an `AudioStream`, exactly as long as its picture; empty when it has none. For any
/// thread. Throws `MediaError`.
std::vector<int16_t> DecodeClipSound(const VideoClip& clip);

/// Keeps the sound of a video in step with its picture, which sets the time.
class ClipSound {
public:
    /// One lap, which must outlive this.
    explicit ClipSound(std::span<const int16_t> lap) : _lap(lap) {}

    /// Every frame while playing. The laps follow one another without a gap, up to `end` if there is one.
    void Follow(double seconds, std::optional<double> end, bool muted);
    /// Silent until the next `Follow`.
    void Hush();

private:
    std::span<const int16_t> _lap;
    AudioStream _stream;
    /// Samples from the start of the first lap.
    std::optional<size_t> _writtenUntil;
};

}  // namespace keepsake
