#include "engine/media/VideoClip.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/media/MediaError.h"
#include "engine/media/Mp4Reader.h"

namespace keepsake {

namespace {

// The sound of a clip is held in memory whole, so a header must not be able to ask for any length.
constexpr double LongestSeconds = 30 * 60;

}  // namespace

VideoClip::VideoClip(FileSlice source, std::string name) : _source(std::move(source)), _name(std::move(name)) {
    const Mp4Reader reader(_source);
    const AVStream* picture = reader.Find(Mp4Reader::Track::Picture);
    if (!picture) throw MediaError("The clip has no picture.");
    _length = static_cast<double>(picture->duration) * av_q2d(picture->time_base);
    if (!(_length > 0 && _length <= LongestSeconds)) throw MediaError("The clip's length is out of range.");
    _size = {picture->codecpar->width, picture->codecpar->height};
    _audioTrackCount = reader.Find(Mp4Reader::Track::Sound) ? 1 : 0;
}

}  // namespace keepsake
