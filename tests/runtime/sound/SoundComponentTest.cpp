/*
 * Plays one-second sounds without an audio device and checks when they end, how loud they are and
 * which of them a full group drops. PlaySound returns a serial id, by which the tests later pause,
 * resume, stop or look up the sound; an id that is over gives false or no voice. Time passes only
 * through Wait and Step.
 */
#include <gmock/gmock.h>

#include "engine/media/Audio.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// As much of an Ogg Vorbis file as tells its length, which is all that is read with no device: 100 samples at 100 Hz.
const std::string OneSecond = "OggS\0\0"s + "\x64\0\0\0\0\0\0\0"s + "\x01vorbis"s + "\0\0\0\0\x02"s + "\x64\0\0\0"s;

struct Sounds : testing::Test, TestRuntime {
    Sounds() {
        for (const char* name : {"a", "b", "c"}) assets.Put(name, OneSecond);
    }
};

TEST_F(Sounds, EndOnRealTimeThatStandsWhileTheyArePaused) {
    // The game's pause must not hold up the sounds, unlike the pause of Audio further down.
    base.PauseGame();
    const int once = sound.PlaySound("a", "Sound");
    const int held = sound.PlaySound("a", "Sound");
    const int looping = sound.PlaySound("b", "Music", {.loop = true});
    EXPECT_TRUE(sound.PauseSound(held));
    Wait(0.9);
    Audio::Current().SetPaused(true);
    Wait(5);
    Audio::Current().SetPaused(false);
    EXPECT_TRUE(sound.VoiceOf(once));
    // 0.9 + 0.2 = 1.1 seconds played, so the sound is over; the 5 seconds of paused audio do not
    // count.
    Wait(0.2);
    EXPECT_FALSE(sound.PauseSound(once));

    EXPECT_TRUE(sound.ResumeSound(held));
    // `held` was paused from the start and has its whole second left: it is there at 0.9 and gone
    // at 1.1. The looping sound outlasts both.
    Wait(0.9);
    EXPECT_TRUE(sound.VoiceOf(held));
    Wait(0.2);
    EXPECT_FALSE(sound.VoiceOf(held));
    EXPECT_TRUE(sound.StopSound(looping));
    EXPECT_FALSE(sound.StopSound(looping));
}

TEST_F(Sounds, LoudnessIsFadeTimesOwnVolumeTimesTheGroups) {
    SoundGroup& music = *sound.GetSoundGroup("Music");
    music.SetVolume(0.5f);
    const int serialId = sound.PlaySound("a", "Music", {.loop = true, .volume = 0.8f, .fadeInSeconds = 1});
    Wait(0.5);
    const AudioVoice& voice = *sound.VoiceOf(serialId);
    // Half of the fade, times 0.8, times 0.5, makes 0.2.
    EXPECT_NEAR(voice.Loudness(), 0.2f, 0.01f);
    music.SetMuted(true);
    Wait(1);
    EXPECT_EQ(voice.Loudness(), 0);
    music.SetMuted(false);
    // The fade went on while the group was muted, so it is complete now: 1 times 0.8 times 0.5 is
    // 0.4.
    EXPECT_FLOAT_EQ(voice.Loudness(), 0.4f);
}

TEST_F(Sounds, AFullGroupGivesUpItsOldestOfTheLowestPriority) {
    const SoundGroup& pair = sound.AddSoundGroup("Pair", 2);
    sound.PlaySound("a", "Pair", {.priority = 5});
    sound.PlaySound("b", "Pair");
    // The group holds two. "b" has a lower priority than "a" and is older than "c", so it makes
    // room. The last sound ranks below both and does not get in.
    sound.PlaySound("c", "Pair");
    sound.PlaySound("b", "Pair", {.priority = -1});
    Step();
    EXPECT_THAT(pair.AssetNames(), ElementsAre("a", "c"));
}

TEST_F(Sounds, WhatCannotBePlayedIsLoggedAndForgotten) {
    assets.Put("noise", "RIFF");
    // One byte short, so the length can no longer be read.
    assets.Put("cut", OneSecond.substr(0, OneSecond.size() - 1));
    for (const auto& [assetName, group] :
         {std::pair("missing", "Sound"), {"noise", "Sound"}, {"cut", "Sound"}, {"a", "Nowhere"}}) {
        const int serialId = sound.PlaySound(assetName, group);
        Step();
        // PlaySound gave an id even for these, but after the frame it no longer leads to a sound.
        EXPECT_FALSE(sound.PauseSound(serialId)) << assetName;
        EXPECT_EQ(log.TakeProblems().size(), 1u) << assetName;
    }
}

}  // namespace
}  // namespace keepsake
