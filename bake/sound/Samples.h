#pragma once

#include <vector>

namespace keepsake::bake {

inline constexpr int SampleRate = 44100;

/// Stereo sound at SampleRate, from -1 to 1. Both channels are equally long.
struct Samples {
    std::vector<float> left;
    std::vector<float> right;
};

}  // namespace keepsake::bake
