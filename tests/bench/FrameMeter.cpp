/*
 * Times the frames of a stage by hooking three of its phases, and reads process figures from the
 * kernel. Input notes the wall, thread and process clocks, Draw renders into a texture, and Commit
 * stores the differences in milliseconds as one frame. Report then boils the stored frames down to
 * benchmark counters. The thread clock belongs to whichever thread calls, so the phases have to
 * run on the thread being measured.
 */
#include "tests/bench/FrameMeter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include <GLES3/gl3.h>
#include <unistd.h>

#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

double ProcessorSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Picks the nearest rank without interpolating: of 100 values, share 0.99 gives lround(98.01) =
// 98, the second largest. Of four values the median is lround(1.5) = 2, the upper of the middle
// two. The copy is sorted, so the caller's order stays.
double Percentile(std::vector<double> values, double share) {
    // With no values, size() - 1 would wrap round to a huge index.
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[index];
}

}  // namespace

FrameMeter::FrameMeter(Stage& stage) : _target(Texture::Blank(Screen::Size())) {
    stage.On(Phase::Input).Add(this, &FrameMeter::Begin);
    stage.On(Phase::Draw).Add(this, &FrameMeter::Draw);
    stage.On(Phase::Commit).Add(this, &FrameMeter::End);
}

void FrameMeter::Begin() {
    _startSeconds = SteadySeconds();
    _startOwnSeconds = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    _startAllSeconds = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameMeter::Draw() {
    if (!_drawing) return;
    // The screen may be resized after the meter is made, so the texture follows it here.
    if (_target->Size() != Screen::Size()) _target = Texture::Blank(Screen::Size());
    Renderer::DrawFrameInto(_target);
    // GL may queue commands and return early; waiting here puts the rendering inside the span that
    // End measures.
    glFinish();
}

void FrameMeter::End() {
    if (!_counting || !_drawing) return;
    _frames.push_back({1000 * (SteadySeconds() - _startSeconds),
                       1000 * (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - _startOwnSeconds),
                       1000 * (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - _startAllSeconds),
                       Renderer::LastFrame().drawCalls});
}

void FrameMeter::Report(benchmark::State& state) const {
    std::vector<double> times, own, all;
    int drawCalls = 0;
    for (const Frame& frame : _frames) {
        times.push_back(frame.milliseconds);
        own.push_back(frame.ownMilliseconds);
        all.push_back(frame.allMilliseconds);
        drawCalls = std::max(drawCalls, frame.drawCalls);
    }
    // The limit is 1000 / 60, about 16.67 ms, and a frame of exactly that length counts as within
    // it.
    const auto withinBudget = std::ranges::count_if(times, [](double ms) { return ms <= BudgetMilliseconds; });
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["own_p99_ms"] = Percentile(own, 0.99);
    state.counters["own_median_ms"] = Percentile(own, 0.5);
    state.counters["all_threads_median_ms"] = Percentile(all, 0.5);
    state.counters["within_16.6ms_pct"] = times.empty() ? 0 : 100.0 * static_cast<double>(withinBudget) / times.size();
    state.counters["draw_calls_max"] = drawCalls;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
    return ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    // The file is read whole, so that rfind below finds the last parenthesis even if the name
    // holds one itself.
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name, in parentheses, may hold spaces; field 22, the start in clock ticks since boot, is 20th after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Each read overwrites the one before, which leaves the 20th.
    for (int i = 0; i < 20; ++i) fields >> field;
    const double startedAt = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    // This clock also counts time spent suspended, as the start time in stat does, so the two can
    // be subtracted.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - startedAt;
}

MemoryUse MemoryUse::Now() {
    MemoryUse use;
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        // stod skips the blanks before the number and stops at the unit: "204800 kB" gives 200.
        const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:")) use.residentMegabytes = kilobytes();
        if (line.starts_with("VmHWM:")) use.peakMegabytes = kilobytes();
    }
    return use;
}

}  // namespace keepsake
