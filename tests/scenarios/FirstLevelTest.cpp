/*
 * Takes a first-time player from the opening video through level 1 to its victory and on to level
 * 2, then kills the game and checks what was saved. Each step waits for the one before to appear
 * on screen, so the order of the waits is the order of the story being tested.
 */
#include "game/data/enums/UIFormId.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

void AwaitSubtitle(TestGame& game) {
    game.Until([&] { return game.Find("_txtSubtitle").has_value(); }, "a subtitle");
}

TEST(FirstLevel, IsPlayedByTapsFromItsOpeningVideoThroughItsStoryToTheVictory) {
    TestGame game({.player = Player::FirstTime});
    MatchPlayer player(game);
    ASSERT_TRUE(game.IsOpen(UIFormId::GamingView));

    AwaitSubtitle(game);
    // Kept so that the subtitle after the victory can be told apart from this one, which shows
    // that a different video is playing.
    const std::string openingLine = game.TextOf("_txtSubtitle");
    EXPECT_TRUE(MatchPlayer::TappableTiles().empty());
    EXPECT_FALSE(game.CanPress("OnPauseButtonClick"));

    player.AwaitBoard();
    EXPECT_EQ(TileInfo::Board().size(), 24u);
    EXPECT_EQ(game.TextOf("_txtLevel"), "Level 1");
    EXPECT_TRUE(SoundExtension::IsPlayingMusic());

    game.Until(UIFormId::LevelGuideView);
    player.PlayToTheEnd();
    game.Until([&] { return game.CanPress("OnGradeFinishNodeClick"); }, "the banner");
    game.Press("OnGradeFinishNodeClick");
    AwaitSubtitle(game);
    EXPECT_NE(game.TextOf("_txtSubtitle"), openingLine);
    EXPECT_EQ(GameEntry::Girls->GetGirlsData(1)->CurGrade, 1) << "A grade is saved only after its video.";

    game.Until(UIFormId::GameVictoryView);
    game.Wait(3);
    game.Press("OnNextGradeClick");
    game.Until([&] { return game.CanPress("OnOkClick"); }, "the first booster's introduction");
    game.Press("OnOkClick");
    player.AwaitBoard();
    EXPECT_EQ(game.TextOf("_txtLevel"), "Level 2");

    // A kill gives no orderly exit, so the new grade and the opening already seen must have been
    // saved by now.
    game.Restart(Driver::Ending::Kill);
    EXPECT_EQ(GameEntry::Girls->GetGirlsData(1)->CurGrade, 2);
    EXPECT_TRUE(GameEntry::Girls->IsStoryOpeningPlayed(1, 1));
}

}  // namespace
}  // namespace keepsake
