/*
 * Decodes a clip's sound into memory whole, then feeds it to an audio stream piece by piece while
 * the picture plays. DecodeClipSound pulls frames from an Mp4Reader through a resampler into a
 * buffer sized from the clip's length. Follow treats its lap as endless, with _writtenUntil
 * counting samples across laps, and Hush empties that count so that the next Follow starts afresh.
 */
#include "engine/media/ClipSound.h"

#include <cmath>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "engine/media/Audio.h"
#include "engine/media/MediaError.h"
#include "engine/media/Mp4Reader.h"
#include "engine/media/VideoClip.h"

namespace keepsake {

namespace {

constexpr int SampleRate = Audio::SampleRate;
constexpr int Channels = Audio::ChannelCount;
// Enough to bridge the longest frame.
constexpr double SecondsAhead = 0.5;
// Well above the jitter of the device's buffer, and about where a viewer starts to notice.
constexpr double MaxDrift = 0.15;

// Rounds before multiplying by the channels, so a position never falls between the channels of one
// moment.
size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SampleRate)) * Channels;
}

using Resampler = std::shared_ptr<SwrContext>;

Resampler ResamplerFor(const AVFrame& frame) {
    AVChannelLayout stereo, source = frame.ch_layout;
    av_channel_layout_default(&stereo, Channels);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SampleRate, &source,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    // Owned before the check, so that a context which fails swr_init is still freed by the throw.
    Resampler resampler(made, [](SwrContext* context) { swr_free(&context); });
    if (!made || swr_init(made) < 0) throw MediaError("The clip's sound cannot be converted.");
    return resampler;
}

}  // namespace

std::vector<int16_t> DecodeClipSound(const VideoClip& clip) {
    if (clip.AudioTrackCount() == 0) return {};
    Mp4Reader reader(clip.Source());
    reader.Select(Mp4Reader::Track::Sound);

    // Starts as silence, so a track shorter than the picture leaves a quiet tail; the loop's bound
    // cuts a longer one.
    std::vector<int16_t> sound(SamplesIn(clip.Length()));
    Resampler resampler;
    std::pair<int, int> form;
    size_t filled = 0;
    for (const AVFrame* frame = nullptr; filled < sound.size() && (frame = reader.NextFrame());) {
        const std::pair frameForm(frame->format, frame->ch_layout.nb_channels);
        if (std::exchange(form, frameForm) != frameForm || !resampler) resampler = ResamplerFor(*frame);
        auto* output = reinterpret_cast<uint8_t*>(sound.data() + filled);
        const int count = swr_convert(resampler.get(), &output, static_cast<int>((sound.size() - filled) / Channels),
                                      const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (count < 0) throw MediaError("The clip's sound cannot be converted.");
        filled += static_cast<size_t>(count) * Channels;
    }
    return sound;
}

void ClipSound::Follow(double seconds, std::optional<double> end, bool muted) {
    if (muted || !Audio::Current().HasDevice()) return Hush();
    const double written = static_cast<double>(_writtenUntil.value_or(0)) / (SampleRate * Channels);
    // What is heard now is what was written less what is still queued. Written to 10.5 s with 0.4
    // s queued gives 10.1 s: a picture at 10.0 s is left alone, while one at 10.3 s clears the
    // stream and starts again from there.
    if (!_writtenUntil || std::abs(written - _stream.QueuedSeconds() - seconds) > MaxDrift) {
        _stream.Clear();
        _writtenUntil = SamplesIn(seconds);
    }
    const size_t wanted = SamplesIn(std::min(seconds + SecondsAhead, end.value_or(HUGE_VAL)));
    while (*_writtenUntil < wanted) {
        // A piece stops at the lap's end. With a lap of 1000 samples, going from 2900 to 3300
        // writes 100 from index 900, then 300 from index 0.
        const std::span rest = _lap.subspan(*_writtenUntil % _lap.size());
        const std::span piece = rest.first(std::min(rest.size(), wanted - *_writtenUntil));
        _stream.Write(piece);
        *_writtenUntil += piece.size();
    }
}

void ClipSound::Hush() {
    if (std::exchange(_writtenUntil, std::nullopt)) _stream.Clear();
}

}  // namespace keepsake
