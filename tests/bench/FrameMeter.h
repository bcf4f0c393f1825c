#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace keepsake {

class Stage;

/// Draws every frame of the stage as the window would, into a texture of the screen's size, and times it: from the
/// first phase of the frame to the last, with the picture finished. The main thread's own work is its processor time
/// over the same span, which leaves out the rasterising that a software driver does on threads of its own.
class FrameMeter final : public Object {
public:
    static constexpr double BudgetMilliseconds = 1000.0 / 60;

    struct Frame {
        double milliseconds = 0;
        double ownMilliseconds = 0;
        /// Of all the process's threads, the rasterisers' too.
        double allMilliseconds = 0;
        int drawCalls = 0;
    };

    explicit FrameMeter(Stage& stage);

    /// Only counted frames are kept; all are drawn.
    void SetCounting(bool on) { _counting = on; }
    /// Frames that are not drawn are not counted either.
    void SetDrawing(bool on) { _drawing = on; }
    const std::vector<Frame>& Frames() const { return _frames; }
    void Clear() { _frames.clear(); }

    /// The 99th percentile of frame times and of the main thread's work, the most draw calls, and the share of frames
    /// within 16.6 ms; the median of all threads' work, which on a machine with cores to spare would be the most that a
    /// frame takes; also the renderer's name in the benchmark's label.
    void Report(benchmark::State& state) const;

private:
    void Begin();
    void Draw();
    void End();

    TexturePtr _target;
    bool _counting = true, _drawing = true;
    double _startSeconds = 0, _startOwnSeconds = 0, _startAllSeconds = 0;
    std::vector<Frame> _frames;
};

/// A steady clock, in seconds.
double SteadySeconds();

/// The processor time of the calling thread, in seconds.
double ThreadSeconds();

/// The time since the process started, from the kernel's record of it.
double SecondsSinceProcessStart();

/// Of this process, from the kernel: what it holds now, and the most it has held.
struct MemoryUse {
    double residentMegabytes = 0;
    double peakMegabytes = 0;

    static MemoryUse Now();
};

}  // namespace keepsake
