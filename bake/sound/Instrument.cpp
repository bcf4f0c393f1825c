/*
 * Holds the table of instruments and renders single notes from it. Play first works out the
 * frequency at every sample, then lets AddPartial and AddNoise add their sound to one shared wave,
 * and last shapes the sum with attack and release. The frequency curve has to be complete before
 * that, since the partials and the noise both follow it. Nothing here keeps state between notes,
 * so the same arguments give the same wave.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/Samples.h"

namespace keepsake::bake {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Held = 1000;  // A decay too slow to hear.
constexpr double ConcertPitchHertz = 440;
constexpr int ConcertPitch = 69;
// About half of the 22050 Hz that the sample rate can carry. A partial is judged by its starting
// frequency, so this leaves room to glide up an octave without folding back as a false tone.
constexpr double HighestPartialHertz = 11000;
constexpr double VibratoHertz = 5;
constexpr double VibratoOnsetSeconds = 0.4;
// 100 dB below full level. A partial of gain 1 gets there after about 11.5 times its decay time,
// and the loops stop adding it.
constexpr float Inaudible = 1e-5f;

// The columns are name, attack, release, partials, noise and vibrato. Those left out keep their
// defaults, and the default noise has gain 0, so AddNoise adds nothing. Every release must stay
// above zero, because Play divides by it.
const std::vector<Instrument> Instruments = {
    // Struck.
    {"marimba", 0.002, 0.7, {{1, 1, 0.38}, {4, 0.22f, 0.07}, {9.9, 0.05f, 0.025}}, {3, 0.12f, 0.006}},
    {"vibes", 0.004, 1.4, {{1, 0.7f, 1.3}, {1.004, 0.2f, 1.3}, {4, 0.1f, 0.3}, {10, 0.015f, 0.06}}},
    {"bell", 0.002, 1.6, {{1, 0.85f, 1.0}, {2, 0.2f, 0.5}, {3, 0.06f, 0.25}, {5.4, 0.06f, 0.07}}},
    {"kalimba", 0.002, 0.9, {{1, 1, 0.6}, {2, 0.08f, 0.2}, {5.9, 0.12f, 0.035}}, {2, 0.08f, 0.008}},
    {"piano",
     0.005,
     0.45,
     {{1, 0.5f, 1.3},
      {1.0012, 0.3f, 0.5},
      {2.002, 0.3f, 0.6},
      {3.005, 0.11f, 0.35},
      {4.012, 0.05f, 0.2},
      {5.02, 0.02f, 0.12}},
     {0.7, 0.05f, 0.012}},
    // Plucked.
    {"harp", 0.003, 1.2, {{1, 0.85f, 0.7}, {2, 0.3f, 0.33}, {3, 0.13f, 0.17}, {4, 0.05f, 0.1}, {5, 0.025f, 0.06}}},
    {"guitar",
     0.003,
     0.3,
     {{1, 0.65f, 0.6}, {2, 0.42f, 0.35}, {3, 0.22f, 0.2}, {4, 0.08f, 0.13}, {6, 0.05f, 0.07}, {7, 0.03f, 0.05}},
     {5, 0.05f, 0.006}},
    {"bass", 0.008, 0.18, {{1, 0.8f, 0.55}, {2, 0.4f, 0.3}, {3, 0.14f, 0.16}, {4, 0.04f, 0.08}}},
    // Held. Partials a hair apart beat slowly, which keeps a chord alive.
    {"pad",
     0.7,
     1.3,
     {{1, 0.45f, Held}, {0.9972, 0.18f, Held}, {1.0033, 0.18f, Held}, {2.002, 0.14f, Held}, {2.995, 0.05f, Held}}},
    {"flute", 0.06, 0.2, {{1, 0.8f, 4}, {2, 0.16f, 3}, {3, 0.06f, 2}}, {2, 0.02f, 0.6}, 0.004},
    {"reed",
     0.05,
     0.15,
     {{1, 0.45f, 6}, {1.005, 0.2f, 6}, {2, 0.2f, 5}, {2.01, 0.08f, 5}, {3, 0.17f, 4}, {4, 0.06f, 3}, {5, 0.04f, 2}}},
    // Effects and percussion.
    {"bubble", 0.004, 0.06, {{1, 1, 0.1}, {2, 0.1f, 0.04}}},
    {"knock", 0.001, 0.1, {{1, 1, 0.035}, {2.6, 0.35f, 0.015}, {4.3, 0.12f, 0.008}}, {2.5, 0.3f, 0.005}},
    {"coin", 0.001, 0.4, {{1, 0.8f, 0.28}, {2.76, 0.22f, 0.14}, {5.4, 0.07f, 0.06}}},
    {"shaker", 0.012, 0.08, {}, {1, 1, 0.11}},
    {"breeze", 0.18, 0.3, {}, {1, 1, Held}},
};

// Pitch 69 gives 440 Hz and 60 gives about 261.6. The pitch is fractional so that a glide can pass
// between semitones.
double Hertz(double pitch) {
    return ConcertPitchHertz * std::exp2((pitch - ConcertPitch) / 12);
}

/// Rises from 0 to 1 without a corner at either end.
double Smooth(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(Pi * std::max(progress, 0.0));
}

// The factor that, applied once a sample, brings the gain to 1/e after the decay time. The time
// shrinks with the square root of the frequency: at 1760 Hz a partial lasts half as long as at
// 440. `hertz` is the note's frequency, not the partial's.
float DecayPerSample(const Instrument::Partial& partial, double hertz) {
    const double seconds = partial.decaySeconds * std::sqrt(ConcertPitchHertz / hertz);
    return static_cast<float>(std::exp(-1 / (seconds * SampleRate)));
}

void AddPartial(const Instrument::Partial& partial, const std::vector<double>& hertz, std::vector<float>& wave) {
    if (hertz.front() * partial.ratio > HighestPartialHertz) return;
    const float decay = DecayPerSample(partial, hertz.front());
    float gain = partial.gain;
    double phase = 0;
    for (size_t i = 0; i < wave.size() && gain > Inaudible; ++i, gain *= decay) {
        wave[i] += gain * static_cast<float>(std::sin(phase));
        // The phase is summed step by step because the frequency may change at every sample;
        // computing it from the time alone would make the wave jump.
        phase += 2 * Pi * partial.ratio * hertz[i] / SampleRate;
    }
}

/// White noise through a band-pass filter that follows the pitch.
void AddNoise(const Instrument::Partial& noise, const std::vector<double>& hertz, std::vector<float>& wave) {
    constexpr double Damping = 0.7;
    constexpr double HighestStableHertz = SampleRate / 6.0;
    constexpr double Loudness = 2.5;
    // Seeded alike for every note, so that a score always renders to the same samples.
    std::minstd_rand random;
    const float decay = DecayPerSample(noise, hertz.front());
    float gain = noise.gain;
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < wave.size() && gain > Inaudible; ++i, gain *= decay) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The limit keeps the step at 2 * sin(Pi / 6) = 1 or below; the filter can run away when
        // the step grows too large.
        const double step = 2 * std::sin(Pi * std::min(noise.ratio * hertz[i], HighestStableHertz) / SampleRate);
        // `low` moves first, and `band` then uses its new value. Swapping the two lines changes
        // the filter.
        low += step * band;
        band += step * (white - low - Damping * band);
        wave[i] += gain * static_cast<float>(Loudness * Damping * band);
    }
}

}  // namespace

// The reference points into the table, which lasts as long as the program, so notes can keep its
// address.
const Instrument& Instrument::Named(std::string_view name) {
    const auto found = std::ranges::find(Instruments, name, &Instrument::name);
    if (found == Instruments.end()) throw std::runtime_error(fmt::format("unknown instrument '{}'", name));
    return *found;
}

// `seconds` must be above zero, as the glide divides by it.
std::vector<float> Instrument::Play(int pitch, int endPitch, double seconds) const {
    const auto count = static_cast<size_t>((seconds + releaseSeconds) * SampleRate);
    const auto timeOf = [](size_t sample) { return static_cast<double>(sample) / SampleRate; };

    std::vector<double> hertz(count, Hertz(pitch));
    if (pitch != endPitch || vibrato > 0) {
        for (size_t i = 0; i < count; ++i) {
            const double time = timeOf(i);
            const double waver = vibrato * Smooth(time / VibratoOnsetSeconds) * std::sin(2 * Pi * VibratoHertz * time);
            // The glide is even in semitones, not in hertz, and ends with the note's duration; the
            // release stays on the end pitch.
            hertz[i] = Hertz(pitch + (endPitch - pitch) * std::min(time / seconds, 1.0)) * (1 + waver);
        }
    }

    std::vector<float> wave(count);
    for (const Partial& partial : partials) AddPartial(partial, hertz, wave);
    AddNoise(noise, hertz, wave);
    for (size_t i = 0; i < count; ++i) {
        const double time = timeOf(i);
        // Until `seconds` has passed the second factor is 1, then it falls to 0 over the release.
        // With a duration of 0.5 and a release of 1.2, it is one half at 1.1 seconds. A note
        // shorter than its attack starts to fall before it reaches full level.
        wave[i] *= static_cast<float>(Smooth(time / attackSeconds) * Smooth(1 - (time - seconds) / releaseSeconds));
    }
    return wave;
}

}  // namespace keepsake::bake
