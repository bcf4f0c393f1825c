/*
 * Plays sounds in a running game, by id or by opening and closing a dialog, and then reads the
 * asset names in a sound group to see what is sounding. Muting goes through the extension, while
 * volume and mute state are read from the groups themselves.
 */
#include <gmock/gmock.h>

#include "game/shell/sound/SoundExtension.h"
#include "runtime/sound/SoundComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using Sounds = SoundExtension;

std::vector<std::string> Playing(const char* group) {
    return GameEntry::Sound->GetSoundGroup(group)->AssetNames();
}

TEST(Sound, KeepsOneMusicAndBringsItBackWhenLost) {
    TestGame game;
    const int serialId = Sounds::PlayMusicByIdAndGirlId(SoundID::Music, 2).value();
    EXPECT_EQ(Sounds::PlayMusicByIdAndGirlId(SoundID::Music, 2), serialId);
    // A repeated request for the same music gives back the running serial id; passing true starts
    // it afresh under a new id.
    const int replay = Sounds::PlayMusicByIdAndGirlId(SoundID::Music, 2, true).value();
    EXPECT_NE(replay, serialId);

    GameEntry::Sound->StopSound(replay);
    Sounds::PauseMusic();
    EXPECT_FALSE(Sounds::IsPlayingMusic());
    Sounds::Mute("Music", true);
    EXPECT_FALSE(Sounds::PlayMusic(SoundID::MainBGM));
    Sounds::Mute("Music", false);
    // Nothing since the stop has asked for this track, so it came back by itself, and the MainBGM
    // request refused during the mute left nothing behind.
    EXPECT_THAT(Playing("Music"), ElementsAre(EndsWith("Music2.ogg")));
}

TEST(Sound, ComesWithButtonsAndDialogsUntilMuted) {
    TestGame game;
    game.Open(1061);
    game.Step();
    EXPECT_THAT(Playing("Sound"), Contains(EndsWith("PopupAppear.ogg")));
    game.Wait(0.5);
    game.Press("Close");
    EXPECT_THAT(Playing("Sound"), Contains(EndsWith("ButtonClick.ogg")));
    EXPECT_THAT(Playing("Sound"), Contains(EndsWith("PopupDisappear.ogg")));

    Sounds::Mute("Sound", true);
    // The mute is set before the restart, so the refusal below shows that it was stored.
    game.Restart();
    EXPECT_FALSE(Sounds::PlaySound(SoundID::GetCoin));
    EXPECT_TRUE(GameEntry::Sound->GetSoundGroup("Sound")->Muted());
    EXPECT_FLOAT_EQ(GameEntry::Sound->GetSoundGroup("Music")->Volume(), 0.7f);
}

}  // namespace

}  // namespace keepsake
