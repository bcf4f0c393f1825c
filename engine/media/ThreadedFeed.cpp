/*
 * Plays a clip in real time, with one thread decoding and another showing. Run decodes the whole
 * sound first, then DecodeLaps repeats the pictures and Offer queues them. Show takes what is due
 * from the queue and wakes the decoder. The queue, the time shown, the ready flag and the error
 * are shared under _mutex.
 */
#include "engine/media/ThreadedFeed.h"

#include "engine/media/ClipSound.h"
#include "engine/media/MediaError.h"
#include "engine/render/Texture.h"

namespace keepsake {

namespace {

constexpr size_t FramesAhead = 3;

}  // namespace

ThreadedFeed::ThreadedFeed(VideoClipPtr clip)
    : _clip(std::move(clip)), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

bool ThreadedFeed::IsReady() const {
    const std::lock_guard lock(_mutex);
    return _ready;
}

std::string ThreadedFeed::Error() const {
    const std::lock_guard lock(_mutex);
    return _error;
}

void ThreadedFeed::Show(Texture& target, double seconds) {
    std::optional<VideoFrame> due;
    {
        const std::lock_guard lock(_mutex);
        _shownSeconds = seconds;
        // Only the latest due frame is kept. Slack aside, with 1.00, 1.04 and 1.08 queued and 1.05
        // asked for, 1.00 is recycled, 1.04 is shown and 1.08 stays.
        for (; !_frames.empty() && _frames.front().time <= seconds + Slack; _frames.pop_front()) {
            if (due) _spares.GiveBack(std::move(due->pixels));
            due = std::move(_frames.front());
        }
    }
    if (!due) return;
    _roomMade.notify_one();
    _spares.GiveBack(target.TakeVideoFrame());
    target.SetPixels(Texture::Format::Yuv420, due->size, std::move(due->pixels));
}

void ThreadedFeed::Run(const std::stop_token& stop) {
    try {
        // Must be finished before any frame is offered: Sound reads it without the lock, and
        // _ready, set under the lock, tells others that it is complete.
        _sound = DecodeClipSound(*_clip);
        DecodeLaps(stop);
    } catch (const std::exception& error) {
        const std::lock_guard lock(_mutex);
        _error = error.what();
    }
}

void ThreadedFeed::DecodeLaps(const std::stop_token& stop) {
    PictureDecoder decoder(*_clip);
    // Times keep growing across laps: in a clip of 10 s, the frame at 0.04 s has the time 20.04 in
    // the third lap.
    for (double lapStart = 0;; lapStart += _clip->Length(), decoder.Rewind()) {
        std::optional<VideoFrame> frame = decoder.Next(_spares.Take());
        // Without this, a clip with no frames would rewind forever.
        if (!frame) throw MediaError("The clip has no frames.");
        for (; frame; frame = decoder.Next(_spares.Take())) {
            frame->time += lapStart;
            if (!Offer(std::move(*frame), stop)) return;
        }
    }
}

bool ThreadedFeed::Offer(VideoFrame frame, const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Catching up after a stall: what came before a frame that is already due will never be seen.
    if (frame.time <= _shownSeconds) _frames.clear();
    // A request to stop also ends the wait, even with the queue full, so the result comes from the
    // token and not from the room.
    _roomMade.wait(lock, stop, [this] { return _frames.size() < FramesAhead; });
    _frames.push_back(std::move(frame));
    _ready = true;
    return !stop.stop_requested();
}

}  // namespace keepsake
