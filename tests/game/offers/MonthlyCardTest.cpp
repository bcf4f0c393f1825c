/*
 * Covers the monthly card from the inside out: the ledger's time left, the catalog built from
 * table rows, the component's claims and purchases, and finally the forms. The remaining seconds
 * tie them together, since they set the multiplier, the progress bar and whether more can be
 * bought. Buying adds seconds and days away take them off. Claims and purchases depend on network
 * time, so several tests take it away halfway through.
 */
#include "desktop/sdk/OrderLedger.h"
#include "framework/ui/Localized.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/cards/MonthlyCardContentView.h"
#include "game/offers/cards/MonthlyCardLedger.h"
#include "tests/game/offers/DailyRewardsGame.h"

namespace keepsake {
namespace {

using namespace testing;
using enum MonthlyCardClaimResultType;

// Product ids, in sequence because SoundRows counts up from the first.
constexpr int Silver = 77, GoldCard = 78, Platinum = 79;
constexpr int64_t Day = 86400;

// Time left is saved as text, in seconds.
GameSetup::Setting DaysLeft(int days) {
    return {"MonthlyCardRemainingSeconds", ToString(days * Day)};
}

// Looked up at each call, so after a restart it gives the component of the game now running.
MonthlyCardComponent& Cards() {
    return *GameEntry::MonthlyCard;
}

// Three rows that the catalog accepts, for tests to alter. The daily counts differ, 10, 11 and 12,
// so a result shows which row it came from.
std::vector<CorvaneMonthlyCardInfo> SoundRows() {
    std::vector<CorvaneMonthlyCardInfo> rows(3);
    for (int i = 0; i < 3; ++i) {
        rows[i].Id = i + 1;
        rows[i].ShopId = Silver + i;
        rows[i].DurationDays = 30;
        rows[i].InstantItemIds = rows[i].InstantCounts = rows[i].DailyItemIds = {1};
        rows[i].DailyCounts = {10 + i};
    }
    return rows;
}

TEST(MonthlyCard, TheTimeLeftSetsTheMultiplierAndTheBar) {
    struct Case {
        int64_t seconds;
        int days, multiplier;
        float progress;
    };
    // Days are rounded up, so one second still counts as a day and 29 days and a second make 30.
    // The multiplier rises at 30, 90 and 360 days. The bar runs straight between the same marks,
    // at 0.22, 0.56 and 1: for 45 days 0.22 + 0.34 * 15 / 60 = 0.305. The extremes check that a
    // negative rest reads as none and that the largest value is capped instead of overflowing.
    for (const auto& [seconds, days, multiplier, progress] :
         {Case{-5, 0, 1, 0}, Case{1, 1, 1, 0.007f}, Case{29 * Day, 29, 1, 0.213f}, Case{29 * Day + 1, 30, 2, 0.22f},
          Case{45 * Day, 45, 2, 0.305f}, Case{89 * Day, 89, 2, 0.554f}, Case{90 * Day, 90, 3, 0.56f},
          Case{359 * Day, 359, 3, 0.998f}, Case{360 * Day, 360, 4, 1}, Case{INT64_MAX, INT32_MAX, 4, 1}}) {
        KeyValueStore store;
        store.SetString("MonthlyCardRemainingSeconds", ToString(seconds));
        EXPECT_EQ(MonthlyCardLedger(store).RemainingDays(), days);
        EXPECT_EQ(MonthlyCardLedger(store).Multiplier(), multiplier) << days;
        EXPECT_NEAR(MonthlyCardContentView::ProgressOf(days), progress, 0.001f) << days;
    }
}

TEST(MonthlyCard, AClaimIsTheFirstCardsItemsMultipliedWithTheTiersExtrasOnce) {
    auto rows = SoundRows();
    // Extras for the second card: 3 of item 2, gems, and 5 of item 1, gold.
    rows[1].SpecialItemIds = {2, 1};
    rows[1].SpecialCounts = {3, 5};
    const MonthlyCardCatalog catalog(rows);
    using enum RewardType;
    EXPECT_EQ(catalog.BuildDailyRewardList(2), (OfferRewards{{Gold, 20}}));
    // The first card's 10 times 3, plus 5 extra that are not multiplied, in a single gold entry.
    // Multiplier 3 belongs to the second card; the others have no extras, and their own daily
    // counts of 11 and 12 are not used.
    EXPECT_EQ(catalog.BuildDailyRewardList(3), (OfferRewards{{Gold, 35}, {Gem, 3}}));
    EXPECT_EQ(catalog.BuildDailyRewardList(4), (OfferRewards{{Gold, 40}}));
}

TEST(MonthlyCard, RefusesABrokenTable) {
    // Damage goes to the second row alone, so the complaint has to name Id 2 or its product. The
    // last case leaves one of the three expected products without a row.
    const std::pair<void (*)(CorvaneMonthlyCardInfo&), std::string> cases[] = {
        {[](auto& row) { row.DurationDays = 0; }, "Id=2: invalid PayId or DurationDays"},
        {[](auto& row) { row.InstantCounts.push_back(1); }, "instant purchase reward configuration, Id=2"},
        {[](auto& row) { row.DailyCounts = {0}; }, "daily reward configuration, Id=2"},
        {[](auto& row) { row.ShopId = Silver; }, "Duplicate MonthlyCardInfo PayId, PayId=77"},
        {[](auto& row) { row.ShopId = 5; }, "not found, PayId=78"},
    };
    for (const auto& [damage, complaint] : cases) {
        auto rows = SoundRows();
        damage(rows[1]);
        // The constructor itself throws, so no catalog can exist with a broken row.
        EXPECT_THAT([&] { MonthlyCardCatalog{rows}; }, ThrowsMessage<MonthlyCardError>(HasSubstr(complaint)));
    }
}

TEST(MonthlyCard, DeductsTheDaysAwayAndGivesNoneBack) {
    struct Case {
        int lastRefresh, daysLeft, storedDate;
    };
    // Today is 10 March 2025. From 28 February ten days have passed, 15 - 10 = 5; from 1 January
    // more than 15, so the rest stops at zero. A date ahead of today takes nothing and is kept, so
    // that setting the clock back gains no days. Month 13 is no date: nothing is taken and today
    // replaces it.
    for (const auto& [lastRefresh, daysLeft, storedDate] :
         {Case{20250228, 5, 20250310}, Case{20250101, 0, 20250310}, Case{20250312, 15, 20250312},
          Case{20241301, 15, 20250310}}) {
        TestGame game({.settings = {DaysLeft(15), {"MonthlyCardLastRefreshDate", lastRefresh}}});
        EXPECT_EQ(Cards().CreateViewData().RemainingSeconds, daysLeft * Day) << lastRefresh;
        EXPECT_EQ(Cards().ShouldOpenOnHome(), daysLeft == 0);
        EXPECT_EQ(game.Settings().GetInt("MonthlyCardLastRefreshDate"), storedDate);
    }
}

TEST(MonthlyCard, AClaimLandsWithItsItemsAndCoolsDownAcrossMidnight) {
    DailyRewardsGame game({.settings = {DaysLeft(10)}, .now = DateTime(2025, 3, 10, 23, 50)});
    // Killed before the frame ends, the game loses the items and the record of the claim together,
    // so the same claim succeeds again below. Saving one without the other would lose a reward or
    // pay it twice.
    ASSERT_TRUE(Cards().ClaimDaily().IsSuccess());
    game.Restart(Driver::Ending::Kill);
    EXPECT_EQ(game.Gold(), 0) << "The frame never ended.";

    ASSERT_TRUE(Cards().ClaimDaily().IsSuccess());
    // Ending the frame saves both.
    game.Step();
    game.Restart(Driver::Ending::Kill);
    EXPECT_EQ(game.Gold(), 50);
    EXPECT_EQ(Cards().ClaimDaily().ResultType, AlreadyClaimed);

    game.RestartAt(DateTime(2025, 3, 11, 0, 5).ToLocal());
    // A new day alone is not enough. From 23:50 to 0:05 are 15 minutes, and the 900 seconds left
    // make a cooldown of 30. At 0:21 it is over.
    EXPECT_EQ(Cards().ClaimDaily().ResultType, InCooldown);
    EXPECT_NEAR(Cards().CreateViewData().ClaimCdRemainingSeconds, 900, 10);
    EXPECT_TRUE(Cards().HasRedDot());
    game.RestartAt(DateTime(2025, 3, 11, 0, 21).ToLocal());
    EXPECT_TRUE(Cards().ClaimDaily().IsSuccess());
}

TEST(MonthlyCard, PurchasesAddUpToALifetimeCard) {
    // The second card adds 90 days: 270 + 90 = 360, where the card becomes a lifetime one with
    // multiplier 4 and can no longer be bought.
    DailyRewardsGame game({.settings = {DaysLeft(270)}});
    game.Visit(UIFormId::MonthlyCardDialogView);
    EXPECT_THAT(game.TakeReports("vip_show"), ElementsAre(HasSubstr(R"("vip_level":3)")));
    game.Tap("Card2/Buy");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 2200);
    EXPECT_EQ(game.TextOf("_txtMultiplier"), "x4");
    EXPECT_FALSE(game.CanPress("OnBuyClick"));
    EXPECT_THROW(Cards().Buy(Platinum), MonthlyCardError);

    // A lifetime card loses nothing to 400 days away.
    game.Restart(Driver::Ending::Quit, 400 * Day);
    EXPECT_EQ(Cards().ClaimDaily().Multiplier, 4);
}

TEST(MonthlyCard, APaymentWaitsForNetworkTimeAlsoAcrossAKill) {
    for (const bool isKilled : {false, true}) {
        DailyRewardsGame game;
        // Network time must still be there when the purchase starts; it is lost before the payment
        // can be granted.
        Cards().Buy(GoldCard);
        game.LoseNetworkTime();
        game.Wait(1);
        EXPECT_EQ(game.Ledger().PaidCount(GoldCard), 1);
        EXPECT_EQ(game.Gold(), 0);
        EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView));
        // While a paid order waits, a further purchase is refused.
        EXPECT_THROW(Cards().Buy(Silver), MonthlyCardError);
        game.ExpectOnlyClockFailures();

        game.SetNetwork(true);
        if (isKilled) game.Restart(Driver::Ending::Kill);
        Cards().HasRedDot();
        game.Wait(3);
        EXPECT_EQ(game.Gold(), 2200) << isKilled;
        // The waiting order adds its days once network time is back, and is struck off the pending
        // orders after the grant.
        EXPECT_EQ(Cards().CreateViewData().RemainingDays, 90);
        EXPECT_EQ(game.PendingOrders(), "{}");
    }
}

TEST(MonthlyCard, AnOfflineBuyOrClaimEndsInTheLogWithThePanelAsItWas) {
    for (const char* press : {"OnBuyClick", "OnDailyClaimClick"}) {
        // At 45 days both buying and claiming are open, so the missing network time is what stops
        // them.
        DailyRewardsGame game({.settings = {DaysLeft(45)}});
        game.Visit(UIFormId::MonthlyCardView);
        game.LoseNetworkTime();
        game.Press(press);
        game.Wait(0.2);
        EXPECT_FALSE(game.Shows(Localized("UI/Nonetwork"))) << press;
        EXPECT_FALSE(game.TakeAskedToPay()) << press;
        EXPECT_FALSE(game.IsOpen(UIFormId::CommonRewardView)) << press;
        // A failed press must not leave the button locked.
        EXPECT_TRUE(game.CanPress("OnDailyClaimClick")) << press;
        EXPECT_THAT(game.TakeProblems(), testing::Contains(HasSubstr("nettime need wait..."))) << press;
    }
}

TEST(MonthlyCard, HelpOpensThatCardsRules) {
    DailyRewardsGame game;
    game.Visit(UIFormId::MonthlyCardView);
    game.Tap("Card2/Help");
    game.Wait(0.4);
    EXPECT_THAT(game.TextOf("_txtDescription"), HasSubstr("90 days"));
    // The 90 days of this card mean multiplier 3, three times the daily 50. Silver, with 30 days,
    // shows twice that.
    EXPECT_TRUE(game.Shows("+150") && game.Shows("Daily extras"));
    game.Tap("Tabs/Silver");
    EXPECT_TRUE(game.Shows("+100"));
    EXPECT_FALSE(game.Shows("Daily extras"));
}

}  // namespace
}  // namespace keepsake
