// A hasty player who taps anything, over many boards. KEEPSAKE_RANDOM_PLAY_SEEDS=100 makes a long run of it.
#include <cstdlib>
#include <random>

#include "engine/core/Parse.h"
#include "game/data/rows/MatchRows.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

constexpr int Boards = 6;
constexpr int MovesPerBoard = 150;
// Longer than a story video with all that leads up to it.
constexpr double Patience = 20;
// The step in which waiting is counted, so Patience is used up after about 200 looks.
constexpr double Glance = 0.1;

// Read while the tests are being registered, so the variable has to be set before the program
// starts. Unset, it gives three seeds.
int SeedCount() {
    const char* asked = std::getenv("KEEPSAKE_RANDOM_PLAY_SEEDS");
    return asked ? Parse<int>(asked) : 3;
}

// Match dialogs get random taps on their buttons; other dialogs are mostly closed, because they
// lead away from the board.
bool IsOfTheMatch(UIFormId form) {
    using enum UIFormId;
    constexpr std::array Forms{GamePauseView, GameReviveView, GameBuyPropItemView, GameVictoryView, GameFailView};
    return std::ranges::count(Forms, form) > 0;
}

class RandomPlay : public MatchScenario, public testing::WithParamInterface<int> {
protected:
    // The same seed feeds the game and the dice, so a failing seed can be played again. SetupFor
    // is static because it runs before the base class exists.
    RandomPlay() : MatchScenario(SetupFor(GetParam())), _dice(GetParam()) {
        // Without the combo's bonus, the score can be worked out from the tiles alone.
        auto& combos = GameEntry::DataTable->GetTable<CorvaneComboInfo>();
        for (const auto& row : combos) combos.Edit(row.Id).Add = 0;
        // Comes after the edit, so that whatever Init takes from the table has the bonus at zero.
        Match().Init();
        GameEntry::Currency->Add(100000);
    }

    static GameSetup SetupFor(int seed) {
        std::vector<GameSetup::Setting> settings;
        for (int type = 1; type <= 4; ++type)
            settings.push_back({Format(Constant::Setting::PropItemDataKey, type), 25});
        // Of the default seeds 1 to 3, the first two have these gifts unlocked and the third has
        // not, so a short run covers both cases.
        if (seed % 3 != 0)
            for (const int golden : {18, 19})
                settings.push_back({Format(Constant::Setting::GiftUnlockKey, golden), true});
        GameSetup setup = Veteran(settings);
        setup.seed = seed;
        return setup;
    }

    // Gives 0 to sides - 1. Zero sides would divide by zero, so lists are checked for being empty
    // before a roll. An added or removed roll changes the whole course of a seed.
    int Roll(size_t sides) { return static_cast<int>(_dice() % sides); }

    void EnterAnyLevel() {
        for (;;) {
            // The inner roll picks a range of two or five stories, which makes the first two
            // likelier: 35% each, against 10% for each of the others.
            const int girl = 1 + Roll(4), story = 1 + Roll(2 + 3 * Roll(2)), grade = 1 + Roll(3);
            // A finished grade is rolled again. There are 4 * 5 * 3 = 60 to choose from, many more
            // than the boards of one run.
            if (GameEntry::Girls->GetGirlsGradeData(girl, story, grade)->IsFinish()) continue;
            GameEntry::Level->EnterLevel(girl, grade, story);
            return game.Until(UIFormId::GamingView);
        }
    }

    UIFormId TopForm() const {
        std::vector<int> forms = game.Forms();
        // A message may lie over the board or a dialog without being what the player has to
        // answer, so the form below it counts as the front.
        std::erase(forms, static_cast<int>(UIFormId::MessageView));
        return static_cast<UIFormId>(forms.empty() ? 0 : forms.back());
    }

    // Of the dialog that is in front; none while the board is. The piggy bank is no part of the match.
    std::vector<NodeInfo> DialogButtons() const {
        // Also covers the case of no form at all, where TopForm gives 0.
        if (TopForm() == UIFormId::GamingView || !game.IsOpen(TopForm())) return {};
        std::vector<NodeInfo> buttons = game.Nodes(TopForm());
        std::erase_if(buttons, [](const NodeInfo& node) {
            return !node.tappable || node.action.empty() || node.action == "OnReserveGoldClick";
        });
        return buttons;
    }

    static bool CanPlayOn() {
        // A full bar or a board without a move leaves nothing to do on the board itself, so then a
        // dialog has to turn up.
        return Match().IsGaming() && TileInfo::Bar().size() < GamingCollectionBar::Capacity && MatchPlayer::BestMove();
    }

    void AwaitSomethingToTap() {
        for (double waited = 0; Match().IsGameScene() && DialogButtons().empty() && !CanPlayOn(); waited += Glance) {
            // This is the check that the game does not get stuck: with no button, no move and the
            // match still on the scene, the exception fails the test.
            if (waited > Patience) throw DriverError("there is nothing to tap");
            game.Wait(Glance);
        }
    }

    // One roll of 100 picks the move. With the board in front, 12% try a booster, 2% pause, 1%
    // restart, 5% tap a random point, 13% tap a random tile and 67% play the best move. A match
    // dialog gets a random button; another dialog is closed or left in 90% of cases.
    void MakeAMove() {
        static constexpr std::array Boosters{"Draw", "Shuffle", "Magic", "Star"};
        const std::vector<NodeInfo> buttons = DialogButtons();
        const int roll = Roll(100);
        if (!buttons.empty() && !IsOfTheMatch(TopForm()) && roll < 90) {
            const auto close = std::ranges::find_if(
                buttons, [](const NodeInfo& one) { return one.action.find("Close") != std::string::npos; });
            if (close != buttons.end())
                game.Tap(close->center);
            else
                game.Back();
        } else if (!buttons.empty()) {
            game.Tap(buttons[Roll(buttons.size())].center);
        } else if (roll < 12) {
            if (const auto button = game.Find(Format("Boosters/{0}", Boosters[Roll(4)]))) game.Tap(button->center);
        } else if (roll < 14) {
            if (game.CanPress("OnPauseButtonClick")) game.Press("OnPauseButtonClick");
        } else if (roll < 15) {
            // The restart is called directly, not tapped, so the states in which it is allowed
            // have to be checked here.
            if (Match().IsGaming() && !Match().IsSettlement() && TopForm() == UIFormId::GamingView)
                Match().RestartGame();
        } else if (roll < 20) {
            game.Tap(Vec2(Roll(720), Roll(1280)));
        } else if (roll < 33) {
            const std::vector<TileInfo> tiles = MatchPlayer::TappableTiles();
            if (!tiles.empty()) player.Tap(tiles[Roll(tiles.size())]);
        } else if (const auto best = MatchPlayer::BestMove()) {
            player.Tap(*best);
        }
        // From 0 to 9 frames, so the next move can fall in the middle of an animation or in the
        // same frame.
        game.Step(Roll(10));
    }

    // The settlement sweeps tiles away unscored, so only a running attempt can be checked.
    static void CheckScore() {
        if (!Match().IsGameScene() || Match().IsSettlement()) return;
        int tileValues = 0;
        // A triple leaves three combined tiles of one kind but scores its value once. Triples
        // worth 5 and 8 sum to 15 + 24 = 39, and a third of that is the score of 13.
        for (const TileInfo& tile : TilesIn(GamingTileState::Combined))
            tileValues += GameEntry::Gift->GetGiftValue(tile.kind);
        if (Match().HasPendingScores())
            ASSERT_LT(Match().CurGiftValue(), tileValues / 3);
        else
            ASSERT_EQ(Match().CurGiftValue(), tileValues / 3);
    }

    void CheckNothingIsStranded() {
        if (TopForm() != UIFormId::GamingView) return;
        // Gives a merge under way time to finish. A dialog or the settlement may begin meanwhile,
        // hence the second look.
        game.Wait(1);
        if (TopForm() != UIFormId::GamingView || Match().IsSettlement()) return;
        const std::string bar = Bar();
        // Three of a kind still in the bar at rest would be a triple that was not combined.
        for (const char kind : bar) ASSERT_LT(std::ranges::count(bar, kind), 3) << bar;
    }

private:
    // The standard fixes this generator's output for a seed, so the rolls repeat on other
    // platforms.
    std::mt19937 _dice;
};

TEST_P(RandomPlay, ScoresEachTripleOnceAndAlwaysLeavesSomethingToTap) {
    for (int board = 0; board < Boards; ++board) {
        EnterAnyLevel();
        for (int move = 0; move < MovesPerBoard && Match().IsGameScene(); ++move) {
            SCOPED_TRACE(Format("board {0}, move {1}", board, move));
            MakeAMove();
            // An ASSERT inside the helper returns from the helper alone; the wrapper ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(CheckScore());
            if (Roll(20) == 0) {
                ASSERT_NO_FATAL_FAILURE(CheckNothingIsStranded());
            }
            // Now and then the player does not wait, and taps into whatever is going on.
            if (Roll(3) == 0) continue;
            AwaitSomethingToTap();
        }
        // Close what is open the way a player would, so that the next board starts from a real state.
        for (int tries = 0; Match().IsGameScene() && TopForm() != UIFormId::GamingView; ++tries) {
            ASSERT_LT(tries, 1000) << "Form " << static_cast<int>(TopForm()) << " cannot be left.";
            MakeAMove();
        }
        // The match may have been left through a dialog already. Either way, the next board waits
        // for the start to be reached.
        if (Match().IsGameScene()) Match().ExitGame(HomeTabType::Home, true);
        game.AwaitStart();
    }
}

// The end of the range is left out, so three seeds give 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 1 + SeedCount()));

}  // namespace
}  // namespace keepsake
