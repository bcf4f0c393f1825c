#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace keepsake {

/// Stores pictures into textures on a thread of its own, with a context that shares the drawing context's textures, so
/// that the main thread only binds them. On a software context a video frame's planes take the main thread as long to
/// store as a fifth of the rest of a frame.
class UploadThread {
public:
    /// A whole texture's picture, of one byte a pixel. Its room is made by the drawing context beforehand.
    struct Plane {
        unsigned texture = 0;
        PixelSize size;
        const uint8_t* pixels = nullptr;
    };

    /// For the context current on this thread; null when it is not one that another thread can share.
    static std::unique_ptr<UploadThread> ForCurrentContext();
    UploadThread(const UploadThread&) = delete;
    /// Stores what was asked first.
    ~UploadThread();

    /// Stores the planes once all that the drawing context was asked so far, which may draw from their textures, is
    /// done. Ready when they are stored, where the drawing context sees them, and their pixels are no longer read.
    std::shared_future<void> Store(std::vector<Plane> planes);

private:
    struct Job;

    UploadThread(void* display, void* context);
    void Run(const std::stop_token& stop);

    void* _display;
    void* _context;
    std::promise<bool> _madeCurrent;
    std::mutex _mutex;
    std::condition_variable_any _asked;
    std::deque<Job> _jobs;
    std::jthread _thread;
};

}  // namespace keepsake
