/*
 * Checks that LevelComponent raises the level on a finished download only while the automatic mode
 * is on, and that the raised level survives a restart.
 */
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/PictureEvents.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

TEST(LevelComponent, TheAutomaticModeCountsFinishedDownloadsUpToItsLimit) {
    TestGame game({.settings = {{Constant::Setting::CurNomalLevelKey, 1499}}});
    const auto levelAfterDownload = [](bool isFinish) {
        GameEntry::Event->FireNow(PictureDownloadEndEventArgs{.isFinish = isFinish});
        return GameEntry::Level->CurLevel();
    };
    EXPECT_EQ(levelAfterDownload(true), 1499);
    GameEntry::Level->SetAutoModel(true);
    EXPECT_EQ(levelAfterDownload(false), 1499);
    // Starting from 1499, two finished downloads raise the level to 1500 and 1501; the third
    // leaves it at that limit.
    for (const int expected : {1500, 1501, 1501}) EXPECT_EQ(levelAfterDownload(true), expected);

    game.Restart();
    EXPECT_EQ(GameEntry::Level->CurLevel(), 1501);
}

}  // namespace
}  // namespace keepsake
