#include "engine/media/OnDemandFeed.h"

#include <cmath>

#include "engine/media/MediaError.h"
#include "engine/media/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace keepsake {

class OnDemandFeed::Painter {
public:
    explicit Painter(VideoClipPtr clip) : _clip(std::move(clip)) {}

    PixelSize Size() const { return _clip->Size(); }
    const std::string& Error() const { return _error; }

    void Paint(Texture& target, double seconds) {
        try {
            const VideoFrame& frame = FrameAt(std::fmod(seconds + Slack, _clip->Length()));
            target.SetPixels(Texture::Format::Yuv420, frame.size, frame.pixels);
        } catch (const MediaError& error) {
            _error = error.what();
        }
    }

private:
    const VideoFrame& FrameAt(double time) {
        if (!_current || time < _current->time) {
            _current = _decoder.emplace(*_clip).Next();
            if (!_current) throw MediaError("The clip has no frames.");
            _next = _decoder->Next();
        }
        while (_next && _next->time <= time) _current = std::exchange(_next, _decoder->Next());
        return *_current;
    }

    VideoClipPtr _clip;
    std::optional<PictureDecoder> _decoder;
    std::optional<VideoFrame> _current, _next;
    std::string _error;
};

OnDemandFeed::OnDemandFeed(VideoClipPtr clip) : _painter(std::make_shared<Painter>(std::move(clip))) {}

std::string OnDemandFeed::Error() const {
    return _painter->Error();
}

void OnDemandFeed::Show(Texture& target, double seconds) {
    target.SetPixelsOnDemand(_painter->Size(),
                             [painter = _painter, seconds](Texture& texture) { painter->Paint(texture, seconds); });
}

}  // namespace keepsake
