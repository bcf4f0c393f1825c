#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/PerRun.h"

namespace keepsake {
namespace {

struct ClockState {
    double time = 0, realTime = 0;
    float delta = 0, realDelta = 0, speed = 1;
    int64_t frame = 0;
    /// The virtual wall clock read `virtualUtc` at real time `virtualSince`.
    std::optional<DateTime> virtualUtc;
    double virtualSince = 0;
};

PerRun<ClockState> state;

}  // namespace

float Clock::Delta() {
    return state->delta;
}

double Clock::Time() {
    return state->time;
}

float Clock::RealDelta() {
    return state->realDelta;
}

double Clock::RealTime() {
    return state->realTime;
}

int64_t Clock::Frame() {
    return state->frame;
}

float Clock::Speed() {
    return state->speed;
}

void Clock::SetSpeed(float speed) {
    state->speed = std::max(0.0f, speed);
}

DateTime Clock::UtcNow() {
    if (state->virtualUtc) return state->virtualUtc->AddSeconds(state->realTime - state->virtualSince);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::nanoseconds(sinceEpoch).count() / 100);
}

void Clock::SetVirtualUtc(DateTime now) {
    state->virtualUtc = now;
    state->virtualSince = state->realTime;
}

bool Clock::IsVirtual() {
    return state->virtualUtc.has_value();
}

void Clock::Advance(double realSeconds) {
    ClockState& clock = *state;
    const double scaled = std::min(realSeconds, MaxDelta) * clock.speed;
    ++clock.frame;
    clock.realTime += realSeconds;
    clock.time += scaled;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(scaled);
}

}  // namespace keepsake
