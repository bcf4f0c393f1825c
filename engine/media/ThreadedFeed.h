#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/media/PictureDecoder.h"
#include "engine/media/VideoFeed.h"

namespace keepsake {

/// The feed on real time: a thread of its own stays a few frames ahead. The game's thread never waits for it.
class ThreadedFeed final : public VideoFeed {
public:
    explicit ThreadedFeed(VideoClipPtr clip);

    bool IsReady() const override;
    std::string Error() const override;
    void Show(Texture& target, double seconds) override;
    std::span<const int16_t> Sound() const override { return _sound; }

private:
    void Run(const std::stop_token& stop);
    void DecodeLaps(const std::stop_token& stop);
    /// Waits for room. False when told to stop.
    bool Offer(VideoFrame frame, const std::stop_token& stop);

    const VideoClipPtr _clip;
    /// Written before the first frame is offered, and never after.
    std::vector<int16_t> _sound;

    mutable std::mutex _mutex;
    std::condition_variable_any _roomMade;
    std::deque<VideoFrame> _frames;
    double _shownSeconds = 0;
    bool _ready = false;
    std::string _error;
    SpareFrames _spares;

    /// Last, so that it is joined before the rest goes.
    std::jthread _thread;
};

}  // namespace keepsake
