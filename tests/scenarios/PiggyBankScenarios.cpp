/*
 * Checks how the piggy bank fills from wins and pays out, whole for a purchase or in portions for
 * videos and tickets. One test plays a real match and meets the bank at home, with pop-ups on. The
 * others start a store game with the bank's amount or level already saved and work its dialog or
 * its component directly.
 */
#include "game/data/Constant.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "tests/game/store/StoreGame.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

using namespace Constant::ReserveGold;

// Looked up at each call, so it can be used on both sides of a restart without keeping a
// reference.
ReserveGoldCompent& Bank() {
    return *GameEntry::ReserveGold;
}

void OpenBank(Driver& game) {
    game.Press("OnReserveGoldBtnClick");
    game.Wait(0.5);
}

class AlmostFullBank : public MatchScenario {
protected:
    static GameSetup WithPopUps() {
        // One short of the 300 it holds, so a win of any size fills it.
        GameSetup setup = Veteran({{ReserveGoldNum, 299}});
        setup.popUps = true;
        return setup;
    }

    AlmostFullBank() : MatchScenario(WithPopUps()) {}

    void DismissPopUps() {
        const auto isClear = [&] {
            game.Wait(2);
            if (game.Forms().back() == static_cast<int>(UIFormId::MainView)) return true;
            game.Back();
            return false;
        };
        // The condition does the work: it waits, looks at the front form, and goes back once if
        // that is not the main view. An eleventh dialog fails the test instead of looping on.
        for (int dialogs = 0; !isClear(); ++dialogs) ASSERT_LT(dialogs, 10);
    }
};

TEST_F(AlmostFullBank, IsFilledByAWinOfferedAtHomeAndBought) {
    DismissPopUps();
    Enter(1);
    while (Match().IsHaveNextLevel()) Match().GMCompleteLevel();
    game.Until(UIFormId::GameVictoryView);
    game.Wait(3);
    EXPECT_EQ(Bank().GetReserveGoldNum(), 300);
    EXPECT_TRUE(game.Shows("Full"));
    EXPECT_TRUE(game.CanPress("OnReserveGoldClick"));

    game.Press("OnMenuClick");
    game.Until([&] { return game.CanPress("OnGetBtnClick"); }, "the bank to be offered", 8);
    EXPECT_FALSE(Bank().isDialogReserveGoldView);
    EXPECT_TRUE(game.Shows("+800"));
    // Taken just before the purchase, so that gold from the match does not count.
    const int gold = StoreGame::Gold();
    game.Press("OnGetBtnClick");
    game.Wait(1);
    EXPECT_EQ(StoreGame::Gold(), gold + 800);

    game.Until(UIFormId::CommonRewardView);
    EXPECT_EQ(game.TextOf("_txtStored"), "0");
    EXPECT_EQ(game.TextOf("_txtTop"), "700");
    game.Press("OnConfirmClick");
    game.Back();
    EXPECT_FALSE(game.IsOpen(UIFormId::ReserveGoldView)) << "the back key closes the bank at once";
    // The level is read after a restart, so it has to come from what was saved.
    game.Restart();
    EXPECT_EQ(Bank().NowLevel(), 2);
}

TEST(PiggyBank, GivesPortionsForAVideoOrATicketWhileItHoldsEnough) {
    StoreGame game({.settings = {{ReserveGoldNum, 200}}});
    OpenBank(game);
    game.Press("OnAdBtnClick");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 80);
    EXPECT_EQ(game.TextOf("_txtStored"), "120");

    // Given after the first portion, so that one goes through a video and the next can be paid
    // with the ticket. The bank goes from 200 to 120 to 40, and a third portion of 80 no longer
    // fits.
    GameEntry::Reward->AddNoAdsTicketCount(1);
    game.Press("OnAdBtnClick");
    game.Wait(0.5);
    game.Press("OnUseTicketClick");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 160);
    EXPECT_EQ(Bank().GetAdCount(), 1);
    EXPECT_EQ(game.TextOf("Bar/Savings"), "40/300");
    EXPECT_FALSE(game.CanPress("OnAdBtnClick")) << "40 are left, and it takes more.";
}

TEST(PiggyBank, StaysAtItsLastLevelAndPaysAlsoWhenItsDialogHasClosed) {
    StoreGame game({.settings = {{ReserveGoldLevel, 99}, {ReserveGoldNum, 100}}});
    OpenBank(game);
    EXPECT_FALSE(game.Find("_nextPig"));
    game.Press("OnGetBtnClick");
    game.ConfirmReward();
    // The saved level 99 is treated as level 3. The 100 stored add 300 to the 800, and the second
    // purchase, from an emptied bank, brings the bare 800.
    EXPECT_EQ(game.Gold(), 800 + 3 * 100);
    EXPECT_EQ(Bank().NowLevel(), 3);

    game.Press("OnCloseBtnClick");
    Bank().BuyCurrentReserveGold();
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 1100 + 800);
}

TEST(PiggyBank, AWinAddsNothingToAFullOneAndAsksForNoPopUp) {
    StoreGame game({.settings = {{ReserveGoldNum, 300}}});
    Bank().DepositWinnings(25);
    EXPECT_EQ(Bank().GetReserveGoldNum(), 300);
    EXPECT_FALSE(Bank().isDialogReserveGoldView);
    // One report is still sent for the win, with an amount of 0; the pattern takes it with or
    // without quotes.
    EXPECT_THAT(game.TakeReports("bank_get"), testing::ElementsAre(testing::ContainsRegex("\"get_num\":\"?0")));
}

}  // namespace
}  // namespace keepsake
