#include "bake/sound/Reverb.h"

#include <cmath>
#include <cstddef>

namespace keepsake::bake {
namespace {

constexpr double RingSeconds = 1.7;  // Until the echo is 60 dB down.
constexpr float Dullness = 0.35f;    // Walls swallow the treble first.
constexpr float EchoGain = 0.2f;
constexpr float Diffusion = 0.6f;

// In samples; primes, so that no two echoes keep coinciding. The right wall is a little farther, which gives width.
constexpr size_t EchoDelays[] = {1129, 1259, 1381, 1499, 1627, 1759};
constexpr size_t DiffuserDelays[] = {521, 347, 173};
constexpr size_t RightWallDelay = 30;

/// A comb filter: the sound comes back every `delay` samples, quieter and duller each time.
void AddEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / (RingSeconds * SampleRate)));
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& echo = line[i % delay];
        wet[i] += echo;
        dulled = echo + Dullness * (dulled - echo);
        echo = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
void Diffuse(std::vector<float>& wet, size_t delay) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float delayed = line[i % delay];
        const float fed = wet[i] + Diffusion * delayed;
        line[i % delay] = fed;
        wet[i] = delayed - Diffusion * fed;
    }
}

void Reverberate(std::vector<float>& channel, size_t extraDelay, float share) {
    channel.resize(channel.size() + static_cast<size_t>(RingSeconds * SampleRate));
    std::vector<float> wet(channel.size());
    for (const size_t delay : EchoDelays) AddEchoes(channel, delay + extraDelay, wet);
    for (const size_t delay : DiffuserDelays) Diffuse(wet, delay + extraDelay);
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += share * EchoGain * wet[i];
}

}  // namespace

void AddReverb(Samples& samples, float share) {
    Reverberate(samples.left, 0, share);
    Reverberate(samples.right, RightWallDelay, share);
}

}  // namespace keepsake::bake
