/*
 * Renders a score to stereo samples: the notes are mixed, the room is added, the result is cut to
 * length and its level set. The order matters, since the room's tail must be there when the length
 * is measured or the loop folded, and folding changes the peak that Normalise goes by. Both
 * channels are kept equally long throughout, which LevelAt relies on.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "bake/sound/Instrument.h"
#include "bake/sound/Reverb.h"

namespace keepsake::bake {
namespace {

constexpr float DiedAwayDecibels = -50;
constexpr double FadeOutShare = 0.15;

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float LevelAt(const Samples& samples, size_t i) {
    return std::max(std::abs(samples.left[i]), std::abs(samples.right[i]));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (size_t i = 0; i < samples.left.size(); ++i) peak = std::max(peak, LevelAt(samples, i));
    return peak;
}

void MixInto(std::vector<float>& channel, size_t start, const std::vector<float>& wave, float gain) {
    channel.resize(std::max(channel.size(), start + wave.size()));
    for (size_t i = 0; i < wave.size(); ++i) channel[start + i] += gain * wave[i];
}

Samples MixNotes(const std::vector<Note>& notes) {
    // Music repeats itself: most notes have been played before.
    std::map<std::tuple<const Instrument*, int, int, double>, std::vector<float>> played;
    Samples mix;
    for (const Note& note : notes) {
        // Volume, pan and start are no part of the key, as they are applied in the mix. An empty
        // wave marks a note not yet rendered.
        std::vector<float>& wave = played[{note.instrument, note.pitch, note.endPitch, note.seconds}];
        if (wave.empty()) wave = note.instrument->Play(note.pitch, note.endPitch, note.seconds);
        // Runs from 0 at the left to a quarter turn at the right. In the middle both gains are
        // about 0.707, so the power stays the same wherever a note is placed.
        const float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
        MixInto(mix.left, SampleCount(note.startSeconds), wave, note.volume * std::cos(angle));
        MixInto(mix.right, SampleCount(note.startSeconds), wave, note.volume * std::sin(angle));
    }
    return mix;
}

size_t AudibleLength(const Samples& samples) {
    // About 0.3 percent of the peak. For pure silence it is 0, and the loop below goes down to
    // length 0.
    const float floor = Peak(samples) * Gain(DiedAwayDecibels);
    size_t length = samples.left.size();
    while (length > 0 && LevelAt(samples, length - 1) <= floor) --length;
    return length;
}

// `length` must not be 0. A tail longer than the loop folds several times: with length 100, sample
// 250 is added to sample 50.
void WrapAround(std::vector<float>& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

void FadeOut(std::vector<float>& channel, size_t length) {
    channel.resize(length);
    const auto fade = static_cast<size_t>(static_cast<double>(length) * FadeOutShare);
    // Runs backwards from the last sample, which becomes 0. Below 7 samples `fade` is 0 and
    // nothing is divided.
    for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Normalise(Samples& samples, float peakDecibels) {
    const float peak = Peak(samples);
    // Silence has no level to raise, and the gain would divide by zero.
    if (peak == 0) return;
    const float gain = Gain(peakDecibels) / peak;
    for (float& sample : samples.left) sample *= gain;
    for (float& sample : samples.right) sample *= gain;
}

}  // namespace

Samples Synthesise(const Score& score) {
    Samples samples = MixNotes(score.notes);
    AddReverb(samples, score.room);

    // At least one sample, as WrapAround takes the remainder by the length.
    const size_t length = std::max<size_t>(score.seconds > 0 ? SampleCount(score.seconds) : AudibleLength(samples), 1);
    const auto finish = score.loops ? WrapAround : FadeOut;
    finish(samples.left, length);
    finish(samples.right, length);
    Normalise(samples, score.peakDecibels);
    return samples;
}

}  // namespace keepsake::bake
