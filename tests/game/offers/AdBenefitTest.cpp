/*
 * Tests the daily ladder of ad rewards and the weekly milestones that grow with the videos
 * watched. AtStep saves a state in which some daily steps are already taken, and the tests go on
 * from there through the form or through the component that Ladders returns. Much depends on the
 * clock: midnight starts the daily ladder afresh, a lost network time holds a reward back, and a
 * week that has run out stays until its milestones are claimed.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "game/data/rows/OfferRows.h"
#include "tests/game/offers/DailyRewardsGame.h"

namespace keepsake {
namespace {

using namespace testing;

AdBenefitComponent& Ladders() {
    return *GameEntry::AdBenefit;
}

/// Has taken that many steps on the driver's first day.
GameSetup AtStep(int step, int tickets, DateTime now = DriverSetup().now) {
    // The day of the claim is kept as the local day of the year and must come from the same moment
    // at which the game starts. On another day the saved step would not count and the ladder would
    // stand at its first step.
    return {.settings = {{"AdBenefitDailyClaimDayKey", now.ToLocal().DayOfYear()},
                         {"AdBenefitDailyClaimCountKey", step},
                         {"NoAdsTicketCountKey", tickets}},
            .now = now};
}

TEST(AdBenefit, OpensAtTheCurrentStepAndEndsAfterTheLast) {
    DailyRewardsGame game(AtStep(5, 1));
    game.Visit(UIFormId::AdBenefitView);
    // With five steps taken, the sixth is the open one and also the last, so nothing is left to
    // claim after it.
    game.Tap("Step_6/Card/Watch");
    game.Choose("OnUseTicketClick");
    game.ConfirmReward();
    EXPECT_EQ(game.Gems(), 1);
    EXPECT_EQ(game.Tickets(), 0);
    // A step paid for with a ticket counts towards the week just like a watched video.
    EXPECT_EQ(Ladders().WeeklyVideoCount(), 1);
    EXPECT_FALSE(game.CanPress("OnDailyClaimClick") || game.CanPress("OnDailyItemActionBtnClick"));
}

TEST(AdBenefit, KeepsTheTicketWhenMidnightComesDuringTheChoice) {
    DailyRewardsGame game(AtStep(2, 1, DateTime(2025, 3, 10, 23, 59, 50).ToUtc()));
    game.Visit(UIFormId::AdBenefitView);
    game.Press("OnDailyItemActionBtnClick");
    // The game starts at 23:59:50, so 11 seconds carry the open choice past midnight. The step it
    // was made for belongs to yesterday, and the ticket must not be spent on it.
    game.Wait(11);
    game.Choose("OnUseTicketClick");
    EXPECT_EQ(game.Tickets(), 1);
    EXPECT_EQ(game.Gold(), 0);
    // The new day is only a few seconds old. The shortened text allows for that, matching from
    // 23:59:59 down to 23:59:50.
    EXPECT_THAT(game.TextOf("Daily/TimerPill/Time"), StartsWith("23:59:5"));
    EXPECT_TRUE(game.Find("Step_1/Card/Claim"));
}

TEST(AdBenefit, AVideoWatchedWithoutNetworkTimeIsPaidLater) {
    // Without a ticket there is no choice to make, and the button leads straight to the video.
    DailyRewardsGame game(AtStep(1, 0));
    game.Visit(UIFormId::AdBenefitView);
    game.Press("OnDailyItemActionBtnClick");
    game.LoseNetworkTime();
    game.Wait(1);
    game.ExpectOnlyClockFailures();
    EXPECT_EQ(game.Gold(), 0);

    game.SetNetwork(true);
    game.Restart();
    // The watched video is still owed after the restart and is paid exactly once: the first claim
    // brings 20 gold and the second is refused.
    EXPECT_TRUE(Ladders().ClaimDailyReward());
    EXPECT_EQ(game.Gold(), 20);
    EXPECT_FALSE(Ladders().ClaimDailyReward());
}

TEST(AdBenefit, AnEndedWeekWaitsUntilItsMilestonesAreClaimedInOrder) {
    DailyRewardsGame game({.settings = {{"AdBenefitWeeklyVideoCountKey", 14}}});
    game.Restart(Driver::Ending::Quit, 20 * game.Day);
    // The week ended long before, so this video is not added to it, and the form still shows 14.
    Ladders().AddWeeklyVideoProgress();
    // Refused although 14 videos are enough for it, because the first milestone has not been
    // claimed yet.
    EXPECT_FALSE(Ladders().ClaimWeeklyReward(2));

    game.Visit(UIFormId::AdBenefitView);
    EXPECT_EQ(game.TextOf("Weekly/TimerPill/Time"), "0d 00:00:00");
    EXPECT_EQ(game.TextOf("_txtWeeklyProgress"), "Videos watched: 14");
    for (int milestone = 0; milestone < 2; ++milestone) {
        game.Press("OnWeeklyItemClaimBtnClick");
        game.ConfirmReward();
    }
    EXPECT_EQ(game.Gold(), 50 + 80);
    EXPECT_TRUE(game.IsOpen(UIFormId::CouponGainView));
    // Twenty days went by, but the cycle moves on by one only, and the new week starts today, not
    // at the date when the old one ran out.
    EXPECT_EQ(Ladders().CycleIndex(), 1);
    EXPECT_EQ(Ladders().GetWeeklyStartDate(), Clock::Now().Date());
    EXPECT_EQ(game.TextOf("_txtWeeklyProgress"), "Videos watched: 0");
    EXPECT_EQ(Ladders().GetCurrentWeeklyConfigs().front()->Id, 6);
}

TEST(AdBenefit, GivesAFirstWeekCouponForEachCouponOfTheMilestone) {
    DailyRewardsGame game({.settings = {{"AdBenefitWeeklyVideoCountKey", 3}}});
    CorvaneAdWeeklyRewardInfo& milestone = GameEntry::DataTable->GetTable<CorvaneAdWeeklyRewardInfo>().Edit(1);
    // The row is changed to hold two coupons. Item and Number need the same length, or the claim
    // would be refused.
    milestone.Item = {static_cast<int>(RewardType::Coupon), static_cast<int>(RewardType::Coupon)};
    milestone.Number = {1, 1};
    ASSERT_TRUE(Ladders().ClaimWeeklyReward(1));
    game.Wait(1);

    const Json coupons = ParseJson(game.Settings().GetString("CouponListKey"));
    ASSERT_EQ(coupons.size(), 2);
    for (const Json& coupon : coupons) EXPECT_EQ(coupon.at("event_id"), "ad_benefit_first_cycle");
    EXPECT_TRUE(game.IsOpen(UIFormId::CouponGainView));
}

TEST(AdBenefit, AWeekWithADamagedStartStillEnds) {
    // The text cannot be read as a date, yet seven days later the week must be over; otherwise the
    // ladder would stay in its first cycle.
    DailyRewardsGame game({.settings = {{"AdBenefitWeeklyStartDateKey", std::string("someday")}}});
    game.Restart(Driver::Ending::Quit, 7 * game.Day);
    EXPECT_EQ(Ladders().CycleIndex(), 1);
}

TEST(AdBenefit, RefusesALopsidedRowBeforeAnythingIsSpent) {
    GameSetup setup = AtStep(1, 1);
    setup.settings.push_back({"AdBenefitWeeklyVideoCountKey", 3});
    DailyRewardsGame game(setup);
    // Each row now has one number fewer than items. The step after the saved one is 2, and three
    // videos reach milestone 1, so these are the rows that the two claims below come to.
    GameEntry::DataTable->GetTable<CorvaneAdDailyRewardInfo>().Edit(2).Number.pop_back();
    GameEntry::DataTable->GetTable<CorvaneAdWeeklyRewardInfo>().Edit(1).Number.pop_back();
    game.Visit(UIFormId::AdBenefitView);
    game.Press("OnWeeklyItemClaimBtnClick");
    game.Press("OnDailyTabClick");
    game.Press("OnDailyItemActionBtnClick");
    game.Choose("OnUseTicketClick");

    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("AdWeeklyRewardInfo 1"), HasSubstr("AdDailyRewardInfo 2")));
    // The ticket and the milestone are both still there, so the rows were checked before anything
    // was taken.
    EXPECT_EQ(game.Tickets(), 1);
    EXPECT_TRUE(Ladders().HasWeeklyRewardCanClaim());
}

}  // namespace
}  // namespace keepsake
