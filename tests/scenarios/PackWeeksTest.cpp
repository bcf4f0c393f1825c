/*
 * Lives through five weeks and checks when the packs open, what they pay and when they end. A day
 * has a fixed order: arrive, take the chain's step, the starter packs and the short offers, shift
 * the device's clock, then restart shortly before midnight. The later attempts to buy rely on the
 * day's purchases having been made.
 */
#include "tests/game/offers/PacksGame.h"
#include "tests/support/TestZone.h"

namespace keepsake {
namespace {

constexpr int DaysLived = 35;
constexpr int ThreeDayPurchaseDay = 4;
constexpr int FirstDailyPack = 42, FailPack = 81, PushedPack = 50;

/// A player who comes just after every local midnight to take what the packs have, and just before the next to try it
/// all again. East or west, the date in UTC changes between the two visits. Day 0 is the year's last Monday.
class PackWeeks : public testing::TestWithParam<const char*> {
protected:
    static DateTime Midnight(int day) { return DateTime(2025, 12, 29).AddDays(day); }

    /// Every other night is lived through, and the rest are spent away.
    void ReachMorning(int day) {
        // The day before ended in a restart twelve seconds before midnight, so odd days wait for
        // it with the game running. Day 0 needs neither branch, as the game is created at 00:10.
        if (day % 2 == 1)
            game.Until([&] { return game.Now() > Midnight(day); }, "midnight");
        else if (day > 0)
            game.RestartAt(Midnight(day).AddMinutes(5));
        GameEntry::FailLimitPack->CheckCount();
    }

    void ExpectGold(int gold, const std::function<void()>& act) {
        const int before = game.Gold();
        act();
        // The pending orders are JSON text, and two characters are an empty "{}". An act that
        // orders nothing passes at once.
        game.Until([&] { return game.PendingOrders().size() <= 2; }, "the store's answer");
        EXPECT_EQ(game.Gold() - before, gold);
    }

    void TakeChainStep(int day) {
        LinkPackComponent& chain = *GameEntry::LinkPack;
        if (day % 7 == 0) {
            game.Visit(UIFormId::LinkPackView);
            game.Until([&] { return chain.CurLinkStep() == 0 && GameEntry::Time->IsNetTime(); }, "the next chain");
        }
        // On day 16, 16 / 7 = 2 gives chain 3, which ends at the midnight of day 21, and 16 % 7
        // gives step 2.
        EXPECT_EQ(chain.CurLinkId(), day / 7 % 3 + 1);
        EXPECT_EQ(chain.LimitTime(), Midnight(day / 7 * 7 + 7));
        ASSERT_EQ(chain.CurLinkStep(), day % 7);

        const CorvaneLinkInfo step = chain.CurLinkInfos().at(0);
        IsFree(step) ? chain.GetLinkPackReward(step) : chain.BuyLinkPackReward(step);
        game.Until([&] { return chain.CurLinkStep() == day % 7 + 1; }, "the step");
    }

    void TakeStarterPacks(int day) {
        CommercialPackComponent& packs = *GameEntry::CommercialPack;
        EXPECT_EQ(packs.IsThreeDayPackVisible(), day < ThreeDayPurchaseDay + 3);
        if (day == ThreeDayPurchaseDay) ExpectGold(0, [&] { packs.BuyThreeDayPack(); });
        // Later days are tried first, so an early claim is refused before the due one is made. On
        // day 5 the answers are false for 3, true for 2 and false for 1.
        for (const int packDay : {3, 2, 1})
            EXPECT_EQ(packs.ClaimThreeDayReward(packDay), day == ThreeDayPurchaseDay + packDay - 1);

        // Its 192 hours end ten minutes into day 8.
        EXPECT_EQ(packs.IsFiveDayPackVisible(), day <= 8);
        ExpectGold(day < 5 ? 700 * (day + 1) : 0, [&] { BuyEveryFiveDayPack(); });
    }

    static void BuyEveryFiveDayPack() {
        for (int index = 0; index < 5; ++index) GameEntry::CommercialPack->BuyFiveDayPack(index);
    }

    /// The fail pack and the pushed one are bought on even days, and left to run out on odd ones.
    void TakeShortOffers(int day) {
        ExpectGold(500, [] { GameEntry::DailyPack->Buy(FirstDailyPack); });

        game.CloseDialogs();
        GameEntry::FailLimitPack->OfferAfterLoss();
        game.Until(UIFormId::FailLimitPackView);
        game.Wait(0.4);
        if (day % 2 == 0) ExpectGold(600, [&] { game.Press("OnBuyClick"); });

        game.PushPack(game.GoldPack(123, 23));
        const auto packs = GameEntry::LimitPack->GetLimitPackListByViewOpen();
        ASSERT_EQ(packs.size(), 1u);
        if (day % 2 == 0) ExpectGold(123, [&] { GameEntry::LimitPack->BuyLimitPack(packs[0]); });
    }

    void ExpectNothingMore() {
        // Clears the calls of the real purchases, so that a request to pay found below comes from
        // these attempts.
        game.TakeCalls();
        GameEntry::DailyPack->Buy(FirstDailyPack);
        BuyEveryFiveDayPack();
        EXPECT_FALSE(game.TakeAskedToPay());
        EXPECT_FALSE(GameEntry::CommercialPack->CanClaimAnyThreeDayReward());
        GameEntry::FailLimitPack->CheckCount();
        EXPECT_FALSE(GameEntry::FailLimitPack->IsShowDialog());
    }

    void WindTheDevicesClock(int day) {
        const int chain = GameEntry::LinkPack->CurLinkId();
        // Nine days lead past the chain's week and several midnights. Were the offers timed by
        // this clock, the daily pack could be bought again and the unsold offers of odd days would
        // be gone. The jump is taken back at the end, before the day goes on.
        game.JumpClock(9 * game.Day);
        game.Wait(1.1);
        ASSERT_TRUE(GameEntry::Time->IsNetTime());
        ExpectNothingMore();
        EXPECT_EQ(GameEntry::LinkPack->CurLinkId(), chain);
        EXPECT_EQ(GameEntry::LimitPack->IsShowLimitPackBtn(), day % 2 == 1);
        EXPECT_EQ(GameEntry::FailLimitPack->SecondsOnSale() > 0, day % 2 == 1);
        game.JumpClock(-9 * game.Day);
    }

    // Has to precede game, whose starting time is converted from local time to UTC while the
    // members are built.
    TestZone zone{GetParam()};
    PacksGame game{GameSetup{.settings = {{"LevelSaveKey", 3}}, .now = Midnight(0).AddMinutes(10).ToUtc()}};
};

TEST_P(PackWeeks, EveryPackOpensSellsAndEndsOnTime) {
    // An ASSERT in a helper leaves just that helper, so the loop itself looks for failures.
    for (int day = 0; day < DaysLived && !HasFailure(); ++day) {
        SCOPED_TRACE(Format("day {0}", day));
        ReachMorning(day);
        TakeChainStep(day);
        TakeStarterPacks(day);
        TakeShortOffers(day);
        WindTheDevicesClock(day);

        game.RestartAt(Midnight(day + 1).AddSeconds(-12), day % 3 == 0 ? Driver::Ending::Kill : Driver::Ending::Quit);
        ASSERT_LT(game.Now(), Midnight(day + 1));
        ExpectNothingMore();
        EXPECT_EQ(GameEntry::FailLimitPack->SecondsOnSale(), 0);
        EXPECT_FALSE(GameEntry::LimitPack->IsShowLimitPackBtn());
        // The five-day pack ends at 00:10 on day 8, so that day's late check is the first to find
        // the gift.
        EXPECT_EQ(game.OwnsGift(CommercialPackComponent::FiveDayPackGrandGiftId), day >= 8);
    }
    EXPECT_EQ(game.Ledger().PaidCount(FirstDailyPack), DaysLived);
    // Days 0 to 34 hold 18 even ones: (35 + 1) / 2.
    EXPECT_EQ(game.Ledger().PaidCount(FailPack), (DaysLived + 1) / 2);
    EXPECT_EQ(game.Ledger().PaidCount(PushedPack), (DaysLived + 1) / 2);
}

// In a POSIX zone the sign counts westward, so EAST-13 is 13 hours ahead of UTC. The name stops
// after four characters because test names cannot hold signs.
INSTANTIATE_TEST_SUITE_P(Zones, PackWeeks, testing::Values("EAST-13", "WEST+8"),
                         [](const auto& zone) { return std::string(zone.param, 4); });

}  // namespace
}  // namespace keepsake
