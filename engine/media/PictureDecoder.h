#pragma once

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

    /// None at the end.
    std::optional<VideoFrame> Next();
    void Rewind() { _reader.Rewind(); }

private:
    Mp4Reader _reader;
};

}  // namespace keepsake
