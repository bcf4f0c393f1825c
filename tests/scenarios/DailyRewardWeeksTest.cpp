/*
 * Lives through 35 days of daily rewards, once in a time zone east of UTC and once west of it, to
 * show that each reward comes once a day. A day runs in a fixed order: reach the morning, claim
 * everything, wind the device's clock about, and return shortly before midnight. Each stage relies
 * on the one before, since the checks that a day is spent make real claims that must fail.
 */
#include "tests/game/offers/DailyRewardsGame.h"
#include "tests/support/TestZone.h"

namespace keepsake {
namespace {

// Five whole weeks, five days more than the card lasts, so both its last payment and the days
// without it are covered.
constexpr int Days = 35;
constexpr int SilverCardDays = 30;

/// A player who comes just after every local midnight and just before the next, and taps all that can be tapped. East
/// or west, the date in UTC changes between the two visits: the card pays in the evening, and the rest in the morning.
class DailyRewardWeeks : public testing::TestWithParam<const char*> {
protected:
    static DateTime Midnight(int day) { return DateTime(2025, 12, 17).AddDays(day); }

    /// Every other night is lived through, and the rest are spent away.
    void ReachMorning(int day) {
        // Evening leaves the game at most 12 seconds before midnight, so on odd days waiting is
        // enough to cross it. Even days start with a restart at five past, and day 0 needs neither
        // because the game is created at that time.
        if (day % 2 == 1)
            game.Until([&] { return game.Now() > Midnight(day); }, "midnight");
        else if (day > 0)
            game.RestartAt(Midnight(day).AddMinutes(5));
    }

    /// The gold that the button gave; none when it could not be pressed.
    std::optional<int> Claim(UIFormId form, std::string_view action) {
        // A claim worth no gold returns 0 and a button that can't be pressed returns nullopt. On
        // day 1, for instance, signing in gives 0 in the morning and nullopt in the evening.
        const int before = game.Gold();
        game.Visit(form);
        const bool canPress = game.CanPress(action);
        if (canPress) {
            game.Press(action);
            game.Step(2);
            if (game.IsOpen(UIFormId::AdTicketChoiceView)) game.Choose("OnWatchAdClick");
            game.ConfirmReward();
        }
        // A claim may have closed the form already, and Back would then act on whatever lies
        // beneath it.
        if (game.IsOpen(form)) game.Back();
        return canPress ? std::optional(game.Gold() - before) : std::nullopt;
    }

    std::optional<int> ClaimCard() { return Claim(UIFormId::MonthlyCardDialogView, "OnDailyClaimClick"); }
    std::optional<int> SignIn() { return Claim(UIFormId::SigninView, "OnClaimClick"); }
    std::optional<int> ClimbLadder() { return Claim(UIFormId::AdBenefitView, "OnDailyItemActionBtnClick"); }
    std::optional<int> ClaimMilestone() { return Claim(UIFormId::AdBenefitView, "OnWeeklyItemClaimBtnClick"); }

    void Morning(int day) {
        constexpr int SigninGold[] = {30, 0, 0, 60, 0, 0, 100};
        EXPECT_EQ(ClaimCard(), day == 0 ? std::optional(100) : std::nullopt);
        EXPECT_EQ(SignIn(), SigninGold[day % 7]);
        EXPECT_EQ(ClimbLadder(), 15);
        EXPECT_EQ(ClimbLadder(), 20);
        // The count of videos grows by one a day and starts again each week, so the third is
        // reached on days 2, 9, 16 and so on.
        if (day % 7 == 2) {
            EXPECT_EQ(ClaimMilestone(), day < 7 ? 50 : 40) << "the milestone for three videos";
        }
    }

    void ExpectDayIsSpent(int day) {
        EXPECT_FALSE(GameEntry::Signin->Receive(false));
        EXPECT_FALSE(GameEntry::MonthlyCard->ClaimDaily().IsSuccess());
        AdBenefitComponent& ladders = *GameEntry::AdBenefit;
        EXPECT_EQ(ladders.GetClaimableRewardCount(), 0);
        EXPECT_EQ(ladders.DailyClaimCount(), 2);
        EXPECT_EQ(ladders.CycleIndex(), day / 7);
        EXPECT_EQ(ladders.WeeklyVideoCount(), day % 7 + 1);
    }

    void WindTheDevicesClock(int day) {
        // The jumps add up to zero, so the device's clock ends where it began: 9 days ahead, then
        // 11 behind, then level.
        for (const int days : {9, -20, 11}) {
            game.JumpClock(days * game.Day);
            game.Wait(1.1);
            // A failed ASSERT leaves this method only; the loop over the days ends through its own
            // check of HasFailure.
            ASSERT_TRUE(GameEntry::Time->IsNetTime());
            ExpectDayIsSpent(day);
        }
    }

    void Evening(int day) {
        game.RestartAt(Midnight(day + 1).AddSeconds(-12), Driver::Ending::Kill);
        // On the evening of day 0 there are 29 days left, on day 28 one, and on day 29 none. That
        // makes 29 evening payments besides the one on purchase.
        const int daysLeft = std::max(SilverCardDays - day - 1, 0);
        EXPECT_EQ(GameEntry::MonthlyCard->CreateViewData().RemainingDays, daysLeft);
        EXPECT_EQ(ClaimCard(), daysLeft > 0 ? std::optional(50) : std::nullopt);
        EXPECT_EQ(SignIn(), std::nullopt);
        ExpectDayIsSpent(day);
    }

    // Must stand before game: members are built in order, and both the start time and the game
    // itself depend on the local zone.
    TestZone zone{GetParam()};
    DailyRewardsGame game{{.now = Midnight(0).AddMinutes(5).ToUtc()}};
};

TEST_P(DailyRewardWeeks, EachRewardComesOnceADay) {
    game.Visit(UIFormId::MonthlyCardDialogView);
    game.Tap("Card1/Buy");
    game.ConfirmReward();
    game.Back();

    for (int day = 0; day < Days && !HasFailure(); ++day) {
        SCOPED_TRACE(Midnight(day).ToString());
        ReachMorning(day);
        Morning(day);
        WindTheDevicesClock(day);
        Evening(day);
    }
    EXPECT_EQ(GameEntry::Signin->SigninCount(), Days);
}

INSTANTIATE_TEST_SUITE_P(EastAndWest, DailyRewardWeeks, testing::Values("Asia/Tokyo", "America/Los_Angeles"));

}  // namespace
}  // namespace keepsake
