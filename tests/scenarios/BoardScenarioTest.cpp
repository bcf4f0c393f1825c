/*
 * Plays the tile board: tapping, covering, the bar that collects tiles, clearing triples, scoring
 * against stage thresholds, and what ends or interrupts a match. Tests enter a level, some after
 * changing a grade's thresholds in the loaded table, and some replace the board with a small
 * layout of their own. They then send tiles by letter and compare the bar, the score and the saved
 * stages. Problems provoked on purpose are taken from the log and matched by their text.
 */
#include "engine/render/Image.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = GamingTileState;

class BoardScenario : public MatchScenario {
protected:
    // Edits the loaded table in place, so it is called before the level is entered. With {1, 9000,
    // 9001} one triple passes the first stage and the others stay out of reach.
    static void SetThresholds(int grade, std::vector<int> values) {
        const int id = GameEntry::Girls->GetGirlConfig(1, 1, grade)->Id;
        GameEntry::DataTable->GetTable<CorvaneGirlsInfo>().Edit(id).Value = std::move(values);
    }
    static int SavedStages(int grade) { return GameEntry::Girls->GetGirlsGradeData(1, 1, grade)->FinishedLevel; }
};

TEST_F(BoardScenario, ATapIsAnsweredInItsFrameAndUncoversWhatLayBeneath) {
    Enter(1);
    // Taken before the taps; an index names the same tile in later snapshots.
    const std::vector<TileInfo> tiles = TileInfo::Board();
    ASSERT_EQ(tiles.size(), 24u);
    const auto covered =
        std::ranges::find_if(Board().UseTiles(), [](const auto& tile) { return !tile->IsInteractable(); });
    // Frame and gift are dimmed together; the shadow beneath is not.
    for (const auto& tile : Board().UseTiles())
        for (const Image* image : tile->GetNode().FindAllInChildren<Image>()) {
            const float shade = image->GetNode().Name() == "Shadow" || tile->IsInteractable() ? 1 : 0.5f;
            ASSERT_EQ(image->GetColor(), (Color{shade, shade, shade, 1})) << image->GetNode().FullPath();
        }
    (*covered)->Tap();
    // Even when called on the covered tile itself, the tap collects nothing.
    EXPECT_EQ(Bar(), "");

    const size_t openBefore = MatchPlayer::TappableTiles().size();
    player.Tap(tiles[18]);
    EXPECT_EQ(TileInfo::Board()[18].state, State::Moving);
    EXPECT_NE(TileInfo::Board()[18].center, tiles[18].center);
    player.Tap(tiles[19]);
    player.Tap(tiles[20]);
    // The bar counts a tile from its tap, not from its landing.
    EXPECT_EQ(Bar(), "CCC");

    player.AwaitRest();
    EXPECT_EQ(Bar(), "");
    // Three tiles were taken, so more than openBefore - 3 means that others were uncovered.
    EXPECT_GT(MatchPlayer::TappableTiles().size(), openBefore - 3);
    // A triple scores its gift's value once, not once for each tile.
    EXPECT_EQ(Match().CurGiftValue(), GameEntry::Gift->GetGiftValue(3));
}

TEST_F(BoardScenario, ATileInFlightDoesNotBlockThoseItPassesOver) {
    Enter();
    // A single layer of 6 by 6 covers nothing, so the other 35 must stay open throughout the
    // flight.
    Board().SetGameConfig({.Block = 36, .GiftNum = 5, .Layout = {{{0, 36}, 6, 6}}});
    player.Tap(TileInfo::Board().at(5));
    for (; !TilesIn(State::Moving).empty(); game.Step()) ASSERT_EQ(MatchPlayer::TappableTiles().size(), 35u);
}

TEST_F(BoardScenario, ATileCoversOnlyTheLowerTilesItOverlaps) {
    Enter();
    // Layers are centred each by itself: a lone tile above a row of five lies over its middle one, whose neighbours it
    // only touches; above a row of two it lies half over each.
    struct Case {
        const char* shape;
        LevelConfig config;
        int open;
    };
    const Case cases[] = {
        {"row of five", {.Block = 6, .GiftNum = 5, .Layout = {{{0, 5}, 1, 5}, {{0, 1}, 1, 1}}}, 5},
        {"column of five", {.Block = 6, .GiftNum = 5, .Layout = {{{0, 5}, 5, 1}, {{0, 1}, 1, 1}}}, 5},
        {"row of two", {.Block = 3, .GiftNum = 5, .Layout = {{{0, 2}, 1, 2}, {{0, 1}, 1, 1}}}, 1},
        {"one layer", {.Block = 3, .GiftNum = 5, .Layout = {{{0, 3}, 1, 3}}}, 3},
    };
    // Six tiles less the covered middle one leave 5 open; three less the two below leave 1.
    for (const auto& [shape, config, open] : cases) {
        Board().SetGameConfig(config);
        const std::vector<TileInfo> tiles = TileInfo::Board();
        EXPECT_EQ(static_cast<int>(std::ranges::count_if(tiles, &TileInfo::open)), open) << shape;
        EXPECT_TRUE(tiles.back().open) << shape;  // The top one.
    }
}

TEST_F(BoardScenario, TheBarKeepsKindsTogetherAndClearsThrees) {
    Enter();
    // A tile joins its own kind, and the third one clears it: ABAB stands as AABB, then the last A
    // completes AAA and leaves BB.
    const std::pair<std::string, std::string> cases[] = {
        {"ABCA", "AABC"}, {"AABBC", "AABBC"}, {"ABABA", "BB"}, {"ABCDAAE", "BCDE"}, {"ABABABC", "C"},
    };
    for (const auto& [sent, left] : cases) {
        Match().RestartGame();
        player.AwaitBoard();
        Collect(sent);
        game.Wait(0.3);
        EXPECT_EQ(Bar(), left) << sent;
        // Slot centres start at 84 and lie 92 apart: 84, 176, 268. The exchange yields the current
        // one and moves x on.
        for (float x = 84; const TileInfo& tile : TileInfo::Bar())
            EXPECT_NEAR(tile.center.x, std::exchange(x, x + 92), 0.1) << sent;
    }
}

TEST_F(BoardScenario, AFullBarTakesNoMoreAndOffersOneRevive) {
    // The negative count is reported as a problem, and the price still comes out as 20.
    game.Settings().SetInt("AgainGameGoldLevelCount_0_3", -5);
    Enter();
    // Eight are sent and seven fit.
    Send("AABBCCDD");
    EXPECT_EQ(Bar(), "AABBCCD");
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.Forms(), static_cast<int>(UIFormId::GameReviveView)), 1);
    EXPECT_EQ(Match().GetResurrectionGoldCount(), 20);
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("AgainGameGoldLevelCount_0_3")));
}

TEST_F(BoardScenario, AReviveTestsTheScoreThatArrivedMeanwhile) {
    SetThresholds(3, {1, 9000, 9001});
    Enter();
    Collect("AAA");
    Match().GameOutSapce();
    game.Wait(2);
    // While the match is out of space, the score of AAA is not tested against the threshold;
    // reviving does that.
    ASSERT_EQ(Match().TempCompleteLevelCount(), 0);
    Match().ReviveGame();
    EXPECT_EQ(Match().TempCompleteLevelCount(), 1);
}

TEST_F(BoardScenario, AClearedBoardSavesTheStagesItReachedOrFails) {
    SetThresholds(1, {100, 9000, 9001});
    Enter(1);
    player.PlayToTheEnd();
    game.Until(UIFormId::GameVictoryView);
    EXPECT_EQ(SavedStages(1), 1);

    game.Wait(1);
    if (!game.CanPress("OnRestartClick")) game.Back();  // An offer may have opened over the result.
    // The first stage is already saved, so the second round has to reach 9000 and fails, which
    // takes nothing away.
    game.Press("OnRestartClick");
    player.AwaitBoard();
    EXPECT_EQ(Match().CurGiftValue(), 0);
    player.PlayToTheEnd();
    game.Until(UIFormId::GameFailView);
    EXPECT_EQ(SavedStages(1), 1);
}

TEST_F(BoardScenario, FinishingBetweenStagesWithTilesLeftSettlesNothing) {
    SetThresholds(3, {1, 9000, 9001});
    Enter();
    Collect("AAA");
    // One stage is passed and tiles remain, so play must go on.
    Match().OnGameFinish();
    EXPECT_TRUE(Match().IsGaming());
    EXPECT_FALSE(Match().IsSettlement());
}

TEST_F(BoardScenario, TheLastTripleCountsThoughItsGoldenEffectOutlastsEarlierStars) {
    constexpr int Golden = 18;
    GameEntry::Gift->UnlockGift(Golden, 0, 0, "");
    const int goldenValue = GameEntry::Gift->GetGiftValue(Golden), plainValue = GameEntry::Gift->GetGiftValue(1);
    // Only both triples together reach the first threshold.
    SetThresholds(3, {goldenValue + plainValue, 90000, 90001});
    Enter();
    Board().SetGameConfig({.Block = 6, .GiftNum = 4, .Layout = {{{0, 6}, 1, 6}}});
    // Makes tiles 1 to 3 kind A and the others the golden gift, which is then B.
    for (const auto& tile : Board().UseTiles()) tile->Init(Board(), tile->NumId() <= 3 ? 1 : Golden, tile->NumId());

    Send("AAA");
    // Staggers the triples, so that the second is still being cleared when the first one's stars
    // are done. Settling at that point would save no stage.
    game.Wait(0.2);
    Send("BBB");
    game.Until([] { return Match().IsSettlement(); }, "the settlement");
    EXPECT_EQ(SavedStages(3), 1);
}

TEST_F(BoardScenario, LeavingInMidFlightLeavesNothingBehind) {
    Enter();
    // Seven tiles without a triple fill the bar, which would bring up the revive offer if the
    // match went on.
    Send("AABBCCD");
    Match().ExitGame(HomeTabType::Home, true);
    game.Wait(5);
    EXPECT_FALSE(game.IsOpen(UIFormId::GameReviveView));
    EXPECT_FALSE(game.IsOpen(UIFormId::GamingView));
}

TEST_F(BoardScenario, ARestartInMidClearingScoresNothingForTheOldBoard) {
    Enter();
    // Restarts at several points of the same clearing, whose late steps must not reach the new
    // board.
    for (const double moment : {0.1, 0.3, 0.5, 0.7}) {
        SCOPED_TRACE(moment);
        Collect("AA");
        Send("A");
        game.Wait(moment);
        Match().RestartGame();
        player.AwaitBoard();
        game.Wait(3);
        EXPECT_EQ(Match().CurGiftValue(), 0);
        EXPECT_EQ(Bar(), "");
        EXPECT_TRUE(TilesIn(State::Combined).empty());
        EXPECT_TRUE(Match().IsGaming() && Match().IsCanCollectTile());
    }
}

TEST_F(BoardScenario, AnUnsoundLevelIsRejectedAndItsDealEndsAtOnce) {
    Enter();
    // In turn: six blocks of which three are laid out, a number that is not a multiple of three,
    // and nine blocks for six places.
    const LevelConfig unsound[] = {
        {.Block = 6, .GiftNum = 3, .Layout = {{{0, 3}, 2, 3}}},
        {.Block = 4, .GiftNum = 3, .Layout = {{{0, 4}, 2, 3}}},
        {.Block = 9, .GiftNum = 3, .Layout = {{{0, 9}, 2, 3}}},
    };
    for (const LevelConfig& config : unsound) {
        Board().SetGameConfig(config);
        // Paused first, to show that DealTile lifts the pause even with nothing to deal.
        Match().GamePause();
        Board().DealTile(Vec2(0));
        EXPECT_TRUE(Board().UseTiles().empty());
        EXPECT_FALSE(Match().IsGamePause());
        EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("Invalid configuration")));
    }
}

TEST_F(BoardScenario, AGradeThatCannotBePlayedIsRefused) {
    // A grade with no thresholds, and one whose every stage is behind the player.
    SetThresholds(2, {});
    // With three stages finished, grade 3 has none left to play.
    GameEntry::Event->FireNow(GradeFinishEventArgs{1, 1, 3, 3});
    for (const auto& [grade, problem] :
         {std::pair(2, "GradeGiftValue is null or empty"), std::pair(3, "The grade has no stage left to play")}) {
        GameEntry::Level->EnterLevel(1, grade, 1);
        game.Wait(1);
        EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr(problem))) << grade;
        EXPECT_FALSE(Match().IsGameScene());
        EXPECT_TRUE(game.IsOpen(UIFormId::MainView));
    }
}

}  // namespace
}  // namespace keepsake
