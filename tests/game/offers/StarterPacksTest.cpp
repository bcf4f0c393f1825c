/*
 * Plays the three-day and five-day starter offers in a running game: forms are visited, buttons
 * pressed and days skipped by restarting later, then gold, gifts and visibility are checked.
 * PacksGame has to be built before Packs() is called, because that reads a GameEntry global.
 * Claims and purchases are expected to outlive the restarts between the steps.
 */
#include "game/girls/level/ExpComponent.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

// A save already at level 3, so that a test need not earn the level first.
const GameSetup AtLevel3{.settings = {{"LevelSaveKey", 3}}};

CommercialPackComponent& Packs() {
    return *GameEntry::CommercialPack;
}

TEST(StarterPacks, StartTheirHoursAtTheirLevelOnceTheNetworkTimeIsKnown) {
    PacksGame game;
    EXPECT_FALSE(Packs().IsThreeDayPackVisible());
    game.SetNetwork(false);
    GameEntry::Time->GetNetworkTime();
    game.Wait(1);
    GameEntry::Exp->AddExp(20);
    EXPECT_FALSE(Packs().ShouldOpenThreeDayPackOnHome());
    game.TakeProblems();

    game.SetNetwork(true);
    game.Restart(Driver::Ending::Quit, 9 * game.Day);
    // Nine days are more than 120 hours, so a nearly full remainder shows that the hours did not
    // begin while the time was unknown.
    EXPECT_NEAR(Packs().GetThreeDayPackRemainingSeconds(), 120 * game.Hour, 30);
    EXPECT_FALSE(Packs().ShouldOpenFiveDayPackOnHome());

    game.Restart(Driver::Ending::Quit, 120 * game.Hour);
    Packs().BuyThreeDayPack();
    EXPECT_FALSE(Packs().IsThreeDayPackVisible());
    EXPECT_FALSE(game.TakeAskedToPay());
}

TEST(ThreeDayPack, OpensEachDayAtMidnightAndStaysUntilAllAreClaimed) {
    PacksGame game(AtLevel3);
    const DateTime midnight = game.Now().Date().AddDays(2);
    // Half a minute before midnight leaves room to buy and be refused on the first day, and
    // midnight is then soon reached.
    game.RestartAt(midnight.AddSeconds(-30));
    game.Visit(UIFormId::ThreeDayPackView);
    game.Tap("Day3/Claim");  // Any of its buttons buys it.
    game.Wait(2);
    EXPECT_EQ(game.Gold(), 0);
    EXPECT_FALSE(game.CanPress("OnBuyClick"));

    game.Tap("Day2/Claim");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Come back tomorrow"));
    game.Until([&] { return game.Now() >= midnight; }, "midnight");
    game.Tap("Day2/Claim");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 800);
    EXPECT_FALSE(game.Find("Day2/Claim"));

    game.Restart(Driver::Ending::Quit, 20 * game.Day);
    // && runs left to right: day 3 is claimed first, the pack is still there because day 1 is
    // open, and claiming day 1 ends it.
    EXPECT_TRUE(Packs().ClaimThreeDayReward(3) && Packs().IsThreeDayPackVisible() && Packs().ClaimThreeDayReward(1));
    EXPECT_FALSE(Packs().IsThreeDayPackVisible());
}

TEST(FiveDayPacks, OfferTheNextPackLockedAndEndInAGift) {
    PacksGame game(AtLevel3);
    // Two days on it is day 3, so three packs can be bought in a row and the fourth stays locked.
    game.Restart(Driver::Ending::Quit, 2 * game.Day);
    for (int pack = 0; pack < 3; ++pack) {
        game.Visit(UIFormId::FiveDayPackView);
        game.BuyWith("OnBuyClick");
    }
    EXPECT_FALSE(Packs().HasFiveDayRedDot());
    game.Visit(UIFormId::FiveDayPackView);
    EXPECT_TRUE(game.Shows("Progress: 3/5"));
    game.Press("OnBuyClick");
    game.Press("OnGrandGiftClick");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Opens on day 4"));

    game.Restart(Driver::Ending::Quit, 2 * game.Day);
    game.Visit(UIFormId::FiveDayPackView);
    game.BuyWith("OnBuyClick");
    game.Press("OnDayClick(4)");
    game.BuyWith("OnBuyClick");
    // The fifth purchase does not hand over the gift; that takes the press below.
    EXPECT_FALSE(game.OwnsGift(31));
    game.Press("OnGrandGiftClick");
    EXPECT_TRUE(game.OwnsGift(31));
    EXPECT_EQ(game.Gold(), 700 + 1400 + 2100 + 2800 + 3500);
    EXPECT_FALSE(Packs().IsFiveDayPackVisible());
}

TEST(FiveDayPacks, ShowTheirTipUntilTheNextPress) {
    PacksGame game(AtLevel3);
    game.Visit(UIFormId::FiveDayPackView);
    for (const char* dismissal : {"OnTipClick", "OnDayClick(2)"}) {
        game.Press("OnTipClick");
        EXPECT_TRUE(game.Find("Tip"));
        game.Press(dismissal);
        EXPECT_FALSE(game.Find("Tip"));
    }
}

}  // namespace
}  // namespace keepsake
