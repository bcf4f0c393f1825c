#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/media/Mp4Reader.h"
#include "engine/media/VideoClip.h"

namespace keepsake {

struct VideoFrame {
    /// When it is first shown, in seconds.
    double time = 0;
    PixelSize size;
    /// As `Texture::Format::Yuv420`.
    std::vector<uint8_t> pixels;
};

/// The frames of a clip, in order. Every failure throws `MediaError`.
class PictureDecoder {
public:
    explicit PictureDecoder(const VideoClip& clip);

    /// None at the end. The frame's pixels go into `room` when it has room enough.
    std::optional<VideoFrame> Next(std::vector<uint8_t> room = {});
    void Rewind() { _reader.Rewind(); }

private:
    Mp4Reader _reader;
};

/// The pixels of frames that are done with, for the decoder to fill again, shared by the game's thread and the
/// decoder's. A frame's worth freed and made afresh 24 times a second went back to the system each time, and was
/// faulted in again.
class SpareFrames {
public:
    void GiveBack(std::vector<uint8_t> pixels);
    /// Empty when there is none.
    std::vector<uint8_t> Take();

private:
    static constexpr size_t MostKept = 2;

    std::mutex _mutex;
    std::vector<std::vector<uint8_t>> _kept;
};

}  // namespace keepsake
