#include "engine/media/OnDemandFeed.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/media/MediaError.h"
#include "engine/media/PictureDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace keepsake {

/// The clip's frames lap after lap from a given lap on, timed on the feed's long timeline, decoded on a thread of its
/// own a little ahead of the one asked for. They are the same, in the same order, as if they were decoded in place:
/// only who waits differs.
class OnDemandFeed::Decoder {
public:
    Decoder(VideoClipPtr clip, long firstLap)
        : _clip(std::move(clip)), _thread([this, firstLap](const std::stop_token& stop) { Run(stop, firstLap); }) {}

    /// The next frame, waited for if need be. Throws `MediaError` where the decoder would have.
    const VideoFrame& Peek() {
        std::unique_lock lock(_mutex);
        _offered.wait(lock, [this] { return !_frames.empty() || !_error.empty(); });
        if (_frames.empty()) throw MediaError(_error);
        return _frames.front();
    }
    /// The next frame if it is decoded already, or null. Never waits.
    const VideoFrame* Ready() {
        const std::lock_guard lock(_mutex);
        return _frames.empty() ? nullptr : &_frames.front();
    }
    /// Pixels that are done with, for a later frame.
    void GiveBack(std::vector<uint8_t> pixels) { _spares.GiveBack(std::move(pixels)); }
    VideoFrame Take() {
        Peek();
        VideoFrame frame;
        {
            const std::lock_guard lock(_mutex);
            frame = std::move(_frames.front());
            _frames.pop_front();
        }
        _roomMade.notify_one();
        return frame;
    }

private:
    /// Besides the one being decoded. The feed keeps the frame on show.
    static constexpr size_t FramesAhead = 2;

    void Run(const std::stop_token& stop, long firstLap) {
        try {
            PictureDecoder decoder(*_clip);
            for (long lap = firstLap;; ++lap, decoder.Rewind()) {
                std::optional<VideoFrame> frame = decoder.Next(_spares.Take());
                if (!frame) throw MediaError("The clip has no frames.");
                for (; frame; frame = decoder.Next(_spares.Take())) {
                    frame->time += static_cast<double>(lap) * _clip->Length();
                    if (!Offer(std::move(*frame), stop)) return;
                }
            }
        } catch (const std::exception& error) {
            {
                const std::lock_guard lock(_mutex);
                _error = error.what();
            }
            _offered.notify_one();
        }
    }

    /// Waits for room. False when told to stop.
    bool Offer(VideoFrame frame, const std::stop_token& stop) {
        {
            std::unique_lock lock(_mutex);
            _roomMade.wait(lock, stop, [this] { return _frames.size() < FramesAhead; });
            if (stop.stop_requested()) return false;
            _frames.push_back(std::move(frame));
        }
        _offered.notify_one();
        return true;
    }

    const VideoClipPtr _clip;
    std::mutex _mutex;
    std::condition_variable _offered;
    std::condition_variable_any _roomMade;
    std::deque<VideoFrame> _frames;
    std::string _error;
    SpareFrames _spares;
    /// Last, so that it is joined before the rest goes.
    std::jthread _thread;
};

class OnDemandFeed::Painter {
public:
    explicit Painter(VideoClipPtr clip) : _clip(std::move(clip)) {
        // Where frames are drawn, the clip is opened and its first frames decoded from now on, as in a window, rather
        // than in the frame that first shows it.
        if (Renderer::IsDrawing()) StartDecoding(0);
    }

    PixelSize Size() const { return _clip->Size(); }
    /// Pixels that are done with, for a later frame.
    void GiveBack(std::vector<uint8_t> pixels) {
        if (_decoder) _decoder->GiveBack(std::move(pixels));
    }
    const std::string& Error() const { return _error; }

    /// Whether the target still shows what it was last given here, and that is the frame due at that moment.
    bool StillShows(const Texture& target, double seconds) {
        if (&target != _painted || target.Version() != _paintedVersion || !_paintedCurrent) return false;
        try {
            const double moment = seconds + Slack;
            return _current->time <= moment && moment < _decoder->Peek().time;
        } catch (const MediaError& error) {
            _error = error.what();
            return true;
        }
    }

    /// Takes the frames that are decoded and due by that moment, without waiting, so that the decoder goes on ahead
    /// while the texture is not drawn: drawn again, it finds its frame at hand rather than decode all those between.
    /// Only for a lap after the last drawing, since one after that starts its lap afresh.
    void KeepUp(double seconds) {
        const double moment = seconds + Slack;
        if (!_decoder || moment >= _keptUpUntil) return;
        for (const VideoFrame* next = _decoder->Ready(); next && next->time <= moment; next = _decoder->Ready()) {
            TakeNext();
            _paintedCurrent = false;
        }
    }

    void Paint(Texture& target, double seconds) {
        try {
            VideoFrame& frame = FrameAt(seconds + Slack);
            target.SetPixels(Texture::Format::Yuv420, frame.size, std::move(frame.pixels));
            _painted = &target;
            _paintedVersion = target.Version();
            _paintedCurrent = true;
            _keptUpUntil = seconds + Slack + _clip->Length();
        } catch (const MediaError& error) {
            _error = error.what();
        }
    }

private:
    /// Its pixels may be taken.
    VideoFrame& FrameAt(double moment) {
        const double length = _clip->Length();
        const long lap = std::lround(std::floor(moment / length));
        const double lapStart = static_cast<double>(lap) * length;
        // Drawn again after a lap or more, it starts from that lap's beginning rather than decode all between.
        if (!_decoder || (_current && moment < _current->time) || _decoder->Peek().time < lapStart) StartDecoding(lap);
        if (!_current) TakeNext();
        while (_decoder->Peek().time <= moment) TakeNext();
        // A texture took its pixels, and another wants them: seldom, as when the target was given other pixels between.
        if (_current->pixels.empty()) {
            StartDecoding(lap);
            TakeNext();
            while (_decoder->Peek().time <= moment) TakeNext();
        }
        return *_current;
    }

    /// The frame before goes back to the decoder, unless a texture took its pixels.
    void TakeNext() {
        VideoFrame next = _decoder->Take();
        if (_current) _decoder->GiveBack(std::move(_current->pixels));
        _current = std::move(next);
    }

    void StartDecoding(long lap) {
        _current.reset();
        _paintedCurrent = false;
        _decoder.emplace(_clip, lap);
        _keptUpUntil = static_cast<double>(lap + 1) * _clip->Length();
    }

    VideoClipPtr _clip;
    std::optional<Decoder> _decoder;
    std::optional<VideoFrame> _current;
    /// Only compared, never followed.
    const Texture* _painted = nullptr;
    uint64_t _paintedVersion = 0;
    /// Whether that texture was given the current frame.
    bool _paintedCurrent = false;
    /// On the feed's timeline.
    double _keptUpUntil = 0;
    std::string _error;
};

OnDemandFeed::OnDemandFeed(VideoClipPtr clip) : _painter(std::make_shared<Painter>(std::move(clip))) {}

std::string OnDemandFeed::Error() const {
    return _painter->Error();
}

void OnDemandFeed::Show(Texture& target, double seconds) {
    if (_painter->StillShows(target, seconds)) return;
    _painter->KeepUp(seconds);
    _painter->GiveBack(target.TakeVideoFrame());
    target.SetPixelsOnDemand(_painter->Size(),
                             [painter = _painter, seconds](Texture& texture) { painter->Paint(texture, seconds); });
}

}  // namespace keepsake
