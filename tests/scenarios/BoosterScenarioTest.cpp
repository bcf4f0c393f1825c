/*
 * Plays matches in which the boosters Draw, Shuffle, Magic and Star are used, mostly through their
 * buttons, and checks what becomes of the tiles, the clears and the number of boosters owned. A
 * test usually lays out a board, fills the bar with Collect or Send, whose letters stand for kinds
 * of tile, and then calls Use. Results are read from the bar, the tiles' states and the button
 * badges. The second fixture enters with two boosters still locked, to separate what a button
 * shows from what the board allows.
 */
#include "engine/render/Image.h"
#include "game/data/events/MatchEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "tests/runtime/EventRecorder.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

using State = GamingTileState;
using Type = PropItemType;

class BoosterScenario : public MatchScenario {
protected:
    BoosterScenario() { Enter(); }

    // A button ignores a second tap within half a second, so the wait of 0.6 seconds lets every
    // Use in a row count as a press of its own.
    void Use(const std::string& button) {
        game.Tap("Boosters/" + button);
        game.Wait(0.6);
    }
};

TEST_F(BoosterScenario, DrawSetsTheLastThreeAsideWhereTheyCanBeTappedAgain) {
    Use("Draw");
    EXPECT_EQ(Owned(Type::Draw), BoostersOwned) << "With an empty bar it does nothing, and costs nothing.";

    // Of ABBCC the last three, BCC, are set aside and AB stays. The badge then reads 2, one less
    // than at the start, so the earlier press on the empty bar was not charged.
    Collect("ABBCC");
    Use("Draw");
    EXPECT_EQ(Bar(), "AB");
    EXPECT_EQ(game.TextOf("Draw/Badge/Count"), "2");
    ASSERT_EQ(TilesIn(State::Draw).size(), 3u);

    // The range is evaluated once, before the first tap, so the loop isn't cut short as tiles
    // leave the Draw state.
    for (const TileInfo& tile : TilesIn(State::Draw)) player.Tap(tile);
    EXPECT_EQ(Bar(), "ABBCC");
}

TEST_F(BoosterScenario, DrawLeavesAClearingThreeAlone) {
    Send("BAAA");
    game.Until([] { return !TilesIn(State::Combining).empty(); }, "the three to clear");
    // The three As are already combining, so B is the one tile that can be set aside, and a second
    // Draw has nothing to take. The C collected next is therefore alone in the bar, and the clear
    // of the As still counts once.
    Board().UseDrawItem();
    EXPECT_FALSE(Board().CanUseDrawItem());
    Collect("C");
    EXPECT_EQ(Bar(), "C");
    EXPECT_EQ(TilesIn(State::Draw).size(), 1u);
    EXPECT_EQ(MatchPlayer::ClearedTriples(), 1);
}

TEST_F(BoosterScenario, ShuffleMovesKindsButKeepsTheShapeAndWhatIsCovered) {
    // Off centre, so that the board has been shifted.
    Board().SetGameConfig({.Block = 18, .GiftNum = 5, .Layout = {{{2, 4, 2, 4, 2, 4}, 3, 6}, {{2, 3, 2, 3}, 2, 5}}});
    // The key holds layer, exact centre and whether the tile can be tapped; the value is its kind.
    // Equal keys before and after mean that no place or cover changed, while unequal maps mean
    // that kinds did.
    const auto survey = [] {
        std::map<std::tuple<int, float, float, bool>, int> kindsByPlace;
        for (const TileInfo& tile : TileInfo::Board())
            kindsByPlace[{tile.layer, tile.center.x, tile.center.y, tile.IsTappable()}] = tile.kind;
        return kindsByPlace;
    };
    const auto before = survey();
    Use("Shuffle");
    const auto after = survey();
    EXPECT_TRUE(std::ranges::equal(std::views::keys(before), std::views::keys(after)));
    EXPECT_NE(before, after);
    EXPECT_EQ(Owned(Type::Shuffle), BoostersOwned - 1);
}

TEST_F(BoosterScenario, MagicClearsTwoThreesWhereverTheyAre) {
    Board().SetGameConfig({.Block = 9, .GiftNum = 3, .Layout = {{{0, 6}, 2, 3}, {{0, 3}, 1, 3}}});
    // Nine tiles of three kinds make three triples. Draw sets AAB aside, CC waits in the bar and
    // four tiles stay on the board, so Magic has to gather from all three places. The first use
    // clears two triples, the second the one that is left.
    Collect("AAB");
    Use("Draw");
    Collect("CC");
    Use("Magic");
    EXPECT_EQ(MatchPlayer::ClearedTriples(), 2);
    EXPECT_EQ(Match().ComboCount(), 2);
    Use("Magic");
    EXPECT_TRUE(Board().CheckLevelAllCombined());
    EXPECT_EQ(Bar(), "");
}

TEST_F(BoosterScenario, MagicDoesNotStrandAThreeThatIsStillLanding) {
    Board().SetGameConfig({.Block = 6, .GiftNum = 2, .Layout = {{{0, 6}, 2, 3}}});
    Collect("ABB");
    // Send leaves the third B still on its way, so Magic starts while that triple is about to
    // complete. AwaitRest lets both finish before the board is judged.
    Send("B");
    Use("Magic");
    player.AwaitRest();
    EXPECT_TRUE(Board().CheckLevelAllCombined());
}

TEST_F(BoosterScenario, StarHoldsTheHighestComboForTenSecondsAndOnlyInThisAttempt) {
    Use("Star");
    // The second press comes 8.6 seconds after the first, 0.6 of them spent in Use. The star still
    // runs, so the press is refused and costs nothing.
    game.Wait(8);
    Use("Star");
    EXPECT_EQ(Owned(Type::Star), BoostersOwned - 1);
    Collect("AAA");
    EXPECT_EQ(Match().CurGiftValue(), 2 * GameEntry::Gift->GetGiftValue(TilesIn(State::Combined).at(0).kind));

    // Use has taken the time to 9.2 seconds, and with this second the ten are over, so the next
    // press is accepted and paid for.
    game.Wait(1);
    Use("Star");
    EXPECT_EQ(Owned(Type::Star), BoostersOwned - 2);
    Match().RestartGame();
    EXPECT_TRUE(Match().CanUseItem(Type::Star));
}

TEST_F(BoosterScenario, AButtonWaitsHalfASecondAndOffersMoreWhenEmpty) {
    // This tap and the one in Use fall within the same half second and spend one booster. Two more
    // uses empty the stock and bring up the plus sign, and the press after that opens the purchase
    // form.
    game.Tap("Boosters/Shuffle");
    Use("Shuffle");
    EXPECT_EQ(Owned(Type::Shuffle), BoostersOwned - 1);

    Use("Shuffle");
    Use("Shuffle");
    EXPECT_TRUE(game.Find("Shuffle/_objAdd"));
    Use("Shuffle");
    EXPECT_TRUE(game.IsOpen(UIFormId::GameBuyPropItemView));
    game.Restart();
    EXPECT_EQ(Owned(Type::Shuffle), 0);
}

TEST_F(BoosterScenario, AnIntroducedBoosterIsFreeUntilTheAttemptEnds) {
    GameEntry::PropItem->SetPropGuide(Type::Shuffle);
    EXPECT_TRUE(game.Find("Shuffle/_objInfinit"));
    Use("Shuffle");
    Match().RestartGame();
    player.AwaitBoard();
    // One more than at the start, although one was used: the use was free, and a booster was
    // gained along the way.
    EXPECT_EQ(game.TextOf("Shuffle/Badge/Count"), std::to_string(BoostersOwned + 1));
}

class LockedBoosterScenario : public MatchScenario {
protected:
    LockedBoosterScenario()
        : MatchScenario(Veteran({{Format(Constant::Setting::PropItemUnlockKey, Type::Draw), false},
                                 {Format(Constant::Setting::PropItemUnlockKey, Type::Shuffle), false}})) {
        Enter();
    }

    bool IsGrey(const std::string& button) {
        return game.Find("Boosters/" + button)->node->Get<Image>().GetSprite()->name == "Common/btn_medal_grey";
    }
};

TEST_F(LockedBoosterScenario, AButtonIsGreyExactlyWhenTheBoardRefusesItsBooster) {
    // Draw needs tiles in the bar; the others can be used on a fresh board.
    struct Case {
        const char* button;
        bool grey;
    };
    for (const auto& [button, grey] :
         {Case{"Draw", true}, Case{"Shuffle", false}, Case{"Magic", false}, Case{"Star", false}})
        EXPECT_EQ(IsGrey(button), grey) << button;
    EXPECT_TRUE(game.Find("Shuffle/_objLock"));

    game.Tap("Boosters/Star");
    game.Wait(0.6);
    EXPECT_TRUE(IsGrey("Star")) << "Its combo time runs.";
}

TEST_F(LockedBoosterScenario, AGrantOfAnUnknownTypeIsStillToldOf) {
    EventRecorder<PropItemCountChangeEventArgs> changes;
    // Nothing is stored for such a type, so the count afterwards is 0, yet the event and the
    // report still go out.
    GameEntry::PropItem->AddPropItemCount(static_cast<Type>(7), 2, 0);
    game.Step();
    ASSERT_EQ(changes.heard.size(), 1u);
    EXPECT_EQ(changes.heard[0].AddCount, 2);
    EXPECT_EQ(changes.heard[0].AfterCount, 0);
    EXPECT_EQ(game.TakeReports("booster_get").size(), 1u);
    EXPECT_TRUE(game.IsOpen(UIFormId::GamingView));
}

}  // namespace
}  // namespace keepsake
