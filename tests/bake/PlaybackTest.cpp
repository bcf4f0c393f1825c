/*
 * Encodes sine tones, plays them and measures how long and how loud the result is. Record directs
 * SDL's output to a file through environment variables, runs the given function while a Stage
 * lives, and reads the samples back once it is gone. The last test has no device and moves time on
 * by frames instead.
 */
#include <cmath>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "bake/media/MediaWriter.h"
#include "engine/core/Math.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioStream.h"
#include "engine/media/AudioVoice.h"
#include "tests/support/TestStage.h"

// What the baker encodes, played through the real mixer into a device that writes to a file.
namespace keepsake::bake {
namespace {

using namespace std::chrono_literals;

constexpr float Amplitude = 0.5f;

std::shared_ptr<AudioClip> Tone(double seconds) {
    Samples samples;
    for (int i = 0; i < seconds * SampleRate; ++i)
        samples.left.push_back(Amplitude * static_cast<float>(std::sin(2.0 * Pi * 440 * i / SampleRate)));
    samples.right = samples.left;
    MediaWriter writer("ogg");
    writer.WriteSound(writer.AddSoundStream("libvorbis", 96'000), samples);
    return std::make_shared<AudioClip>(writer.Finish());
}

struct Playback : testing::Test {
    struct Heard {
        double seconds = 0;
        double peak = 0;
    };

    ~Playback() override {
        // Environment variables belong to the whole process, so they would otherwise reach tests
        // that run later.
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    }

    /// Runs `play` on a stage with a device, and measures from the first sample that sounds to the last.
    Heard Record(const std::function<void()>& play) {
        const Path file = folder / "output.raw";
        // These must be set before the stage is built, as SDL reads them when it opens the device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        {
            // The stage ends with this block, before the file is read.
            const Stage stage;
            play();
        }
        const std::string bytes = ReadFile(file).value();
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));

        // Ignores faint noise around the tone, which would lengthen the measured time. The
        // quietest peak expected here is 0.25 of 32768, or 8192, far above 500.
        const auto sounds = [](int16_t sample) { return std::abs(sample) > 500; };
        const auto first = std::ranges::find_if(samples, sounds);
        // Pure silence gives zero for both length and peak.
        if (first == samples.end()) return {};
        // The base of a reverse iterator lies one past the sample it found, so the difference
        // counts the last sounding sample too.
        const auto end = std::find_if(samples.rbegin(), samples.rend(), sounds).base();
        // Left and right samples alternate, so a second takes twice SampleRate values.
        return {static_cast<double>(end - first) / (SampleRate * 2), std::ranges::max(samples) / 32768.0};
    }

    static void WaitUntil(const std::function<bool()>& done) {
        // Gives up after 30,000 sleeps, at least 30 seconds, and reports nothing itself; the
        // caller's expectations must show the failure.
        for (int tries = 0; !done() && tries < 30'000; ++tries) std::this_thread::sleep_for(1ms);
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Playback, EffectsAndStreamedMusicAreHeardWholeAtTheirVolume) {
    for (const double seconds : {0.3, 7.0}) {
        const Heard heard = Record([&] {
            const auto clip = Tone(seconds);
            EXPECT_NEAR(clip->Seconds(), seconds, 0.01);
            const AudioVoice voice(clip, {.volume = 0.5f});
            WaitUntil([&] { return voice.HasEnded(); });
        });
        EXPECT_NEAR(heard.seconds, seconds, 0.03);
        // A tone of amplitude 0.5 at volume 0.5 peaks at 0.25.
        EXPECT_NEAR(heard.peak, Amplitude * 0.5, 0.03);
    }
}

TEST_F(Playback, TheGlobalPauseHoldsVoicesAndStreamsAlike) {
    const Heard heard = Record([] {
        AudioStream stream;
        const auto effectClip = Tone(0.1), musicClip = Tone(7);
        // Comes before anything is written or played, so that nothing can sound early.
        Audio::Current().SetPaused(true);
        // One second of stereo at half of full scale, which volume 0.5 brings down to the peak of
        // 0.25 expected below.
        stream.Write(std::vector<int16_t>(SampleRate * 2, 16384));
        // Both voices are mute, so the recording measures the stream alone: 1 second, not the 7 of
        // the music.
        const AudioVoice effect(effectClip, {.volume = 0}), music(musicClip, {.volume = 0});
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(effect.HasEnded());
        EXPECT_EQ(stream.QueuedSeconds(), 1);

        stream.SetVolume(0.5f);
        Audio::Current().SetPaused(false);
        // Waits for all three, which shows that the end of the pause released the voices as well
        // as the stream.
        WaitUntil([&] { return stream.QueuedSeconds() == 0 && effect.HasEnded() && music.HasEnded(); });
    });
    EXPECT_NEAR(heard.seconds, 1, 0.001);
    EXPECT_NEAR(heard.peak, 0.25, 0.001);
}

TEST_F(Playback, WithNoDeviceAVoiceStillEndsOnTime) {
    // Names no real SDL driver, which leaves the stage without a device.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Stage stage;
    const AudioVoice voice(Tone(0.3), {});
    EXPECT_FALSE(Audio::Current().HasDevice());
    // Frame time alone moves the voice on: 0.25 s is short of its 0.3 s, and the next frame brings
    // it to 0.35 s.
    stage.RunFrame(0.25);
    EXPECT_FALSE(voice.HasEnded());
    stage.RunFrame(0.1);
    EXPECT_TRUE(voice.HasEnded());
    EXPECT_TRUE(log.TakeProblems().empty());
}

}  // namespace
}  // namespace keepsake::bake
