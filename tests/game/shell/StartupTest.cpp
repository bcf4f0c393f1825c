#include <gmock/gmock.h>

#include "game/shell/time/TimeComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

TEST(Startup, OnlineGetsNetworkTime) {
    TestGame game({.settings = {{"A", 1}, {"B", "text"}, {"C", true}}});
    EXPECT_TRUE(GameEntry::Time->IsNetTime());
    game.Restart();
    EXPECT_EQ(game.Settings().GetString("B"), "text");
}

}  // namespace
}  // namespace keepsake
