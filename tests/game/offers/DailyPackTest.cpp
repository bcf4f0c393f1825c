/*
 * Buys daily packs as a player would and checks what is offered, paid out and marked with a red
 * dot from one day to the next. One test also covers the fail pack and the five-day pack, with
 * reward rows damaged in the same way.
 */
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DailyPacks, SellTheSinglesOrTheWholeSetAndGemsForAGiftWonBefore) {
    PacksGame game;
    game.Visit(UIFormId::DailyPackView);
    EXPECT_TRUE(game.Shows("Buy all $4.99"));
    game.BuyWith("OnBuyClick(2)");
    EXPECT_TRUE(game.OwnsGift(27));
    game.Visit(UIFormId::DailyPackView);
    // One single purchase ends the offer of the whole set, so the day has to be finished with the
    // other singles.
    EXPECT_FALSE(game.CanPress("OnBuyClick(2)") || game.CanPress("OnBuyAllClick"));
    EXPECT_FALSE(game.Shows("+10") || game.Shows("Buy all"));
    game.BuyWith("OnBuyClick(0)");
    game.BuyWith("OnBuyClick(1)");
    EXPECT_FALSE(game.IsOpen(UIFormId::DailyPackView));

    game.Restart(Driver::Ending::Quit, game.Day);
    game.Visit(UIFormId::DailyPackView);
    // Gift 27 was won the day before, so its place in the set is now taken by 10 gems.
    EXPECT_TRUE(game.Shows("+10"));
    game.BuyWith("OnBuyAllClick");
    EXPECT_EQ(game.Gems(), 10);
    // Each day's three packs hold 2900 gold together, whether bought singly or as a set.
    EXPECT_EQ(game.Gold(), 2 * 2900);
    EXPECT_TRUE(GameEntry::DailyPack->IsSoldOut());
}

TEST(Packs, AreNotSoldWhenTheirRewardArraysDiffer) {
    PacksGame game({.settings = {{"LevelSaveKey", 3}}});
    // The shop hands out its rows as const, so the cast is needed to shorten their reward numbers.
    // Every sale must then stop before the player is asked to pay.
    for (const int id : {42, 81, 86}) const_cast<ShopItemInfo*>(GameEntry::Shop->Get(id))->RewardNum.pop_back();
    GameEntry::DailyPack->Buy(42);
    GameEntry::FailLimitPack->BuyFailLimitPack(*GameEntry::Shop->Get(81), false);
    GameEntry::CommercialPack->BuyFiveDayPack(0);

    EXPECT_FALSE(game.TakeAskedToPay());
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("42"), HasSubstr("81"), HasSubstr("86")));
}

TEST(DailyPacks, HaveARedDotFromEachMidnightUntilTheirButtonIsTapped) {
    PacksGame game;
    // Starts 15 seconds before midnight. The first round sees and clears the dot of the old day,
    // and the wait of 16 seconds crosses midnight in the running game, so the second round also
    // proves that no restart is needed.
    game.RestartAt(game.Now().Date().AddDays(1).AddSeconds(-15));
    for (int day = 0; day < 2; ++day) {
        game.CloseDialogs();
        EXPECT_TRUE(game.Find("DailyPackBtn/RedDot")) << day;
        game.Press("OnDailyPackBtnClick");
        game.CloseDialogs();
        EXPECT_FALSE(game.Find("DailyPackBtn/RedDot")) << day;
        if (day == 0) game.Wait(16);
    }
}

}  // namespace
}  // namespace keepsake
