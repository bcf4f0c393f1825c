/*
 * Follows music from score text to an encoded file. Score::Parse turns text into notes timed in
 * seconds or throws a BakeError, Synthesise turns a score into samples, and MediaWriter wraps
 * samples in a container. The tests check note times, then measure the samples, then compare whole
 * files.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "bake/core/BakeError.h"
#include "bake/media/MediaWriter.h"
#include "bake/sound/Synthesiser.h"

namespace keepsake::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Samples Play(const std::string& notes) {
    return Synthesise(Score::Parse(notes, "tune"));
}

TEST(Score, PlacesChordsRestsGlidesAndRepeatsInTime) {
    // At tempo 120 a beat lasts 0.5 s, so "at 1" starts the track at 0.5 s. The chord takes two
    // beats and the rest one, which puts the bar line on beat 4 and the glide at 2 s. A pass is
    // four beats, so the repeat comes 2 s later. Octave -1 brings C5 from 72 down to 60.
    const Score score =
        Score::Parse("tempo 120\ntrack harp at 1 repeat 2 octave -1\nC5+F#5:2 -:1 | Bb4>C5*0.5  # End.", "tune");
    const auto note = [](double start, double seconds, int pitch, int endPitch, float volume) {
        return FieldsAre(testing::NotNull(), start, seconds, pitch, endPitch, volume, 0.0f);
    };
    EXPECT_THAT(score.notes, ElementsAre(note(0.5, 1, 60, 60, 1), note(0.5, 1, 66, 66, 1), note(2, 0.5, 58, 60, 0.5f),
                                         note(2.5, 1, 60, 60, 1), note(2.5, 1, 66, 66, 1), note(4, 0.5, 58, 60, 0.5f)));
}

TEST(Score, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"tempo 0", "tune:1: '0' must be above 0"},
        {"\ntrack kazoo", "tune:2: unknown instrument"},
        {"track harp\nH4", "tune:2: 'H4' is not a pitch"},
        {"track harp\nC4:4 |\nC4:3 |", "tune:3: a bar line falls on beat 7"},
        {"loop\ntrack harp\nC4", "a loop needs a length"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { Score::Parse(text, "tune"); }, ThrowsMessage<BakeError>(HasSubstr(reason))) << text;
}

TEST(Synthesiser, PlaysInTuneAtTheStatedPeakAndEndsInSilence) {
    const std::vector<float> wave = Play("length 2\nroom 0\npeak -6\ntrack flute\nA4:3").left;
    ASSERT_EQ(wave.size(), 2u * SampleRate);
    int cycles = 0;
    // A rise through zero marks one cycle. The window runs from 0.5 s to 1.5 s, so the count is
    // the pitch in hertz.
    for (size_t i = SampleRate / 2; i < SampleRate * 3 / 2; ++i) cycles += wave[i] < 0 && wave[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // -6 dB is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(std::ranges::max(wave), 0.5, 0.02);
    EXPECT_EQ(wave.back(), 0);
}

TEST(Synthesiser, CarriesWhatRingsPastTheEndOfALoopIntoItsStart) {
    const std::vector<float> loop = Play("length 1\nloop\ntrack bell at 0.8\nC5").left;
    const std::vector<float> twice = Play("length 2\nloop\ntrack bell at 0.8\nC5 C5").left;
    ASSERT_EQ(twice.size(), 2 * loop.size());
    // The bell is struck late in the loop, so sound in the first 200 samples must be its tail
    // wrapped round.
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 200), 0.1);
    for (size_t i = 0; i < twice.size(); ++i) ASSERT_NEAR(twice[i], loop[i % loop.size()], 0.001) << i;
}

TEST(MediaWriter, EncodesTheSameBytesEachTime) {
    const auto encode = [](const char* container, const char* encoder) {
        MediaWriter writer(container);
        writer.WriteSound(writer.AddSoundStream(encoder, 96'000), Play("length 0.3\ntrack shaker\nC7:0.2"));
        return writer.Finish();
    };
    EXPECT_THAT(encode("ogg", "libvorbis"), testing::StartsWith("OggS"));
    // Ogg pages carry a serial number and MP4 headers carry times, so equal bytes need both to be
    // fixed.
    EXPECT_EQ(encode("ogg", "libvorbis"), encode("ogg", "libvorbis"));
    EXPECT_EQ(encode("mp4", "aac"), encode("mp4", "aac"));
    EXPECT_THROW(encode("ogg", "wax cylinder"), std::runtime_error);
}

}  // namespace
}  // namespace keepsake::bake
