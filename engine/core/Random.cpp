/*
 * Draws everything from one generator that lives for one run, so each draw shifts the results of
 * those after it, and a seed lasts no longer than the run.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/core.h>

#include "engine/core/PerRun.h"

namespace keepsake {
namespace {

// The standard fixes this engine's output but not its distributions', so the ranges are made here.
struct Source {
    std::mt19937_64 next{uint64_t{std::random_device{}()} << 32 | std::random_device{}()};
};

PerRun<Source> source;

}  // namespace

void Random::Seed(uint64_t seed) {
    source->next.seed(seed);
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first because max - min can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(source->next() % count));
}

float Random::Range(float min, float max) {
    // A float holds integers of 24 bits exactly, so both ends can be reached.
    constexpr uint64_t Steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(source->next() & Steps) / Steps);
}

std::string Random::Uuid() {
    const uint64_t high = source->next();
    const uint64_t low = source->next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace keepsake
