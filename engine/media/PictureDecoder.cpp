/*
 * Turns a clip's picture track into tightly packed, timed frames, and recycles their pixel
 * buffers. Next copies each decoded frame out of the reader into a buffer that the caller hands
 * in. SpareFrames supplies such buffers and takes them back under its own lock.
 */
#include "engine/media/PictureDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

#include "engine/media/MediaError.h"
#include "engine/render/Texture.h"

namespace keepsake {

namespace {

// An alignment of one byte, so rows follow each other directly.
constexpr int NoPadding = 1;

}  // namespace

PictureDecoder::PictureDecoder(const VideoClip& clip) : _reader(clip.Source()) {
    _reader.Select(Mp4Reader::Track::Picture);
}

std::optional<VideoFrame> PictureDecoder::Next(std::vector<uint8_t> room) {
    const AVFrame* decoded = _reader.NextFrame();
    if (!decoded) return std::nullopt;
    // A full plane of brightness and two of colour at half the width and height: 1920 by 1080
    // takes 3,110,400 bytes. Failure gives a negative number, hence the check below.
    const int byteCount = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, decoded->width, decoded->height, NoPadding);
    if (decoded->format != AV_PIX_FMT_YUV420P || byteCount <= 0) throw MediaError("The clip is not 8-bit YUV 4:2:0.");

    VideoFrame frame{_reader.TimeOf(*decoded), {decoded->width, decoded->height}, std::move(room)};
    // With the room that the texture wants, so that it can keep the bytes as they are.
    frame.pixels.reserve(byteCount + Texture::YuvSlack);
    frame.pixels.resize(byteCount);
    // The decoder's rows can be wider than the picture, and its frame lasts only until the next
    // call, so the bytes are copied.
    av_image_copy_to_buffer(frame.pixels.data(), byteCount, decoded->data, decoded->linesize, AV_PIX_FMT_YUV420P,
                            decoded->width, decoded->height, NoPadding);
    return frame;
}

void SpareFrames::GiveBack(std::vector<uint8_t> pixels) {
    // A buffer whose memory has been moved away would only fill one of the few places.
    if (pixels.capacity() == 0) return;
    const std::lock_guard lock(_mutex);
    if (_kept.size() < MostKept) _kept.push_back(std::move(pixels));
}

std::vector<uint8_t> SpareFrames::Take() {
    const std::lock_guard lock(_mutex);
    if (_kept.empty()) return {};
    std::vector<uint8_t> pixels = std::move(_kept.back());
    _kept.pop_back();
    return pixels;
}

}  // namespace keepsake
