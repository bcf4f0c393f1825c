/*
 * Checks the shop's rules for prices, daily discounts and shortage offers by calling them
 * directly, with no store answers involved. Most expectations rest on rows of the game's own
 * tables, so a change to that data can fail them. The weighted draw uses slots built in the test
 * instead. Days pass either by moving the mock clock or by restarting the game a day later.
 */
#include "game/data/rows/StoreRows.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/shortage/ShortageOffers.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {
namespace {

TEST(ShopPrices, ComeFromTheStoreForTheScreenAndFromTheTableForTheReports) {
    const StoreGame game;
    const ShopComponent& shop = *GameEntry::Shop;
    EXPECT_EQ(shop.GetShopItemPrice(3), "$4.99");
    EXPECT_EQ(shop.GetShopItemPrice(999), "-");
    EXPECT_EQ(shop.GetShopInfoPrice(3), 4.99);
    EXPECT_EQ(shop.GetShopInfoPrice(999), 0);

    using Case = std::pair<float, std::optional<double>>;
    // Prices are rounded to cents: 5000 micros are 0.005 dollars and become 0.01, while 4999 round
    // down to nothing and give no price, as does infinity.
    for (const auto& [micros, dollars] : {Case{1.99e6f, 1.99}, Case{5000, 0.01}, Case{4999, {}}, Case{INFINITY, {}}}) {
        GameEntry::DataTable->GetTable<CorvaneShopInfo>().Edit(3).PriceAmountMicros = micros;
        EXPECT_EQ(shop.TryGetShopConfigPriceUsd(3), dollars) << micros;
    }
}

TEST(DailyDiscounts, AreDrawnByWeightOnceADay) {
    const StoreGame game;
    DiscountSlots slots;
    slots.Add({.id = 1, .GroupId = 8, .Probability = 1});
    slots.Add({.id = 2, .GroupId = 8, .Probability = 0});
    slots.Add({.id = 3, .GroupId = 8, .Probability = 3});
    slots.Add({.id = 4, .GroupId = 9});
    slots.Add({.id = 5, .GroupId = 9});

    std::map<int, int> picks;
    for (int day = 0; day < 200; ++day) {
        GameEntry::Time->AddGmMockDays(1);
        const int pick = slots.TodaysOffer(8)->id;
        ++picks[pick];
        // A second question on the same day must repeat the pick and not draw again.
        ASSERT_EQ(slots.TodaysOffer(8)->id, pick);
        ASSERT_EQ(slots.TodaysOffer(9)->id, 4) << "With no weights, the first.";
    }
    // Weights 1, 0 and 3 give the first slot a quarter of 200 days, which is 50. The spread of
    // such a draw is about 6, so a margin of 20 leaves chance failures rare.
    EXPECT_NEAR(picks[1], 50, 20);
    EXPECT_EQ(picks[2], 0);
    EXPECT_EQ(slots.TodaysOffer(7), nullptr);
}

TEST(DailyDiscounts, KeepTheirPickAndCountOverARestartAndComeBackTheNextDay) {
    StoreGame game({.settings = {{"Currency_1", 1000}}});
    const auto buy = [] { return GameEntry::Shop->BuyBooster(ShopGoldType::DisCount, 1); };
    // A copy of the row, because it is compared after the game has been restarted.
    const GoldShopInfo offer = *GameEntry::Shop->GetDailyDiscountShopInfo(1);
    EXPECT_EQ(buy(), BoosterPurchase::Bought);

    game.Restart();
    EXPECT_EQ(GameEntry::Shop->GetDailyDiscountShopInfo(1)->id, offer.id);
    EXPECT_EQ(buy(), BoosterPurchase::Bought);
    // The slot sells twice a day. The purchase before the restart counts, so the second one after
    // it is refused.
    EXPECT_EQ(buy(), BoosterPurchase::SoldOut);
    EXPECT_EQ(GameEntry::Shop->BuyBooster(ShopGoldType::DisCount, 3), BoosterPurchase::TooExpensive);
    EXPECT_EQ(GameEntry::Shop->BuyBooster(ShopGoldType::Video, 1), BoosterPurchase::NotForSale);
    // Only the two purchases cost gold; the three refusals took none.
    EXPECT_EQ(game.Gold(), 1000 - 2 * offer.Price);

    game.Restart(Driver::Ending::Quit, StoreGame::Day);
    EXPECT_EQ(buy(), BoosterPurchase::Bought);
}

TEST(ShortageOffers, AreTheFirstProductThatHoldsTheWholeNeed) {
    const StoreGame game;
    EXPECT_EQ(GemProductForShortage(5), 30);
    // Product 30 holds 5 gems, so a need of 6 moves on to the next one.
    EXPECT_EQ(GemProductForShortage(6), 31);
    EXPECT_EQ(GemProductForShortage(5000), 32);
    EXPECT_EQ(BundleForShortage(RewardType::Gold, 1), 3) << "Never the smallest.";
    EXPECT_EQ(BundleForShortage(RewardType::Gem, 11), 5);
    EXPECT_EQ(BundleForShortage(RewardType::Gem, 5000), 6);
}

}  // namespace
}  // namespace keepsake
