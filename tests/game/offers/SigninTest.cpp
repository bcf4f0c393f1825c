/*
 * Plays the seven-day sign-in and its milestones for total days, through the component and through
 * the dialog. The saved count and network time decide which day is on offer. A claim can be
 * doubled, with a ticket as one way to pay for it, so the tests watch gold, tickets and the video
 * count together.
 */
#include "game/data/rows/OfferRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "tests/game/offers/DailyRewardsGame.h"

namespace keepsake {
namespace {

using namespace testing;

/// A letter for each day: taken, on offer, or to come.
std::string Week() {
    // The state's number picks the letter: 0 on offer, 1 taken, 2 to come. Reordering the enum
    // would silently change what the strings below mean.
    std::string days;
    for (int i = 0; i < 7; ++i) days += "ox."[static_cast<int>(GameEntry::Signin->GetClaimState(i))];
    return days;
}

TEST(Signin, AFinishedWeekStaysTickedUntilTomorrow) {
    DailyRewardsGame game({.settings = {{"SigninCountKey", 6}}});
    EXPECT_EQ(Week(), "xxxxxxo");
    EXPECT_TRUE(GameEntry::Signin->Receive(false));
    EXPECT_EQ(Week(), "xxxxxxx");
    // The next week starts with its first day, even after three days away. Without network time
    // nothing is on offer.
    game.Restart(Driver::Ending::Quit, 3 * game.Day);
    EXPECT_EQ(Week(), "o......");
    game.LoseNetworkTime();
    EXPECT_EQ(Week(), ".......");
}

TEST(Signin, TheDialogStaysOnlyWhileAMilestoneWaits) {
    DailyRewardsGame game;
    game.Visit(UIFormId::SigninView);
    game.Press("OnDoubleClaimClick");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 60);
    EXPECT_THAT(game.TakeReports("sign_click"), ElementsAre(HasSubstr(R"("sign_type":1)")));
    // Day 1 reaches no milestone, so the dialog closes by itself; on day 2 one is waiting and
    // keeps it open.
    EXPECT_FALSE(game.IsOpen(UIFormId::SigninView));

    game.Restart(Driver::Ending::Quit, game.Day);
    game.Visit(UIFormId::SigninView);
    game.Press("OnClaimClick");
    game.ConfirmReward();
    ASSERT_TRUE(game.IsOpen(UIFormId::SigninView));
    game.Back();

    GameEntry::Reward->AddNoAdsTicketCount(1);
    game.Visit(UIFormId::SigninView);
    EXPECT_EQ(game.TextOf("_txtTotalDays"), "day:2");
    game.Press("OnTotalDoubleClick");
    game.Choose("OnUseTicketClick");
    game.ConfirmReward();
    // The milestone's 40 gold is doubled, while its gift 15 stays 15.
    EXPECT_EQ(game.Gold(), 60 + 2 * 40);
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(15)) << "A gift's number is its id, and is not doubled.";
    EXPECT_EQ(game.Tickets(), 0);
    // Both doublings count towards the week, including the one paid for with a ticket.
    EXPECT_EQ(GameEntry::AdBenefit->WeeklyVideoCount(), 2);
    EXPECT_FALSE(game.CanPress("OnTotalClaimClick"));
}

TEST(Signin, KeepsTheTicketWhenTheClaimHasLapsed) {
    DailyRewardsGame game({.settings = {{"NoAdsTicketCountKey", 1}}});
    game.Visit(UIFormId::SigninView);
    game.Press("OnDoubleClaimClick");
    // Network time goes after the choice is offered but before it is made, so the claim fails at
    // the last step. The ticket may be spent only on a claim that goes through.
    game.LoseNetworkTime();
    game.Choose("OnUseTicketClick");
    game.ExpectOnlyClockFailures();
    EXPECT_TRUE(game.Shows("No connection"));
    EXPECT_EQ(game.Tickets(), 1);
    EXPECT_EQ(game.Gold(), 0);
}

TEST(Signin, SurvivesANegativeCountAndALopsidedRow) {
    // A count below zero is reported and read as none.
    DailyRewardsGame game({.settings = {{"SigninCountKey", -3}}});
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("SigninCountKey")));
    // Adds an item without a count to match. The claim is refused as a whole, so the day stays on
    // offer and nothing is paid.
    GameEntry::DataTable->GetTable<CorvaneSignInfo>().Edit(1).Item.push_back(2);
    EXPECT_FALSE(GameEntry::Signin->Receive(false));
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("SignInfo 1")));
    EXPECT_EQ(Week(), "o......");
    EXPECT_EQ(game.Gold(), 0);
}

}  // namespace
}  // namespace keepsake
