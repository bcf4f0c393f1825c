/*
 * Tests the limited pack offered after a lost level: which product fits the player's level, how a
 * pushed offer changes gold, discount and duration, and when the sale ends. Lose opens an ordinary
 * or a pushed window, Offer builds the push, and the tests then move the clock to the end of that
 * window. A push lives until its own window is over, but an order begun in time keeps its terms.
 */
#include "engine/scene/Layouts.h"
#include "game/data/rows/AllRows.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/fail/FailLimitPackBtn.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

FailLimitPackComponent& Pack() {
    return *GameEntry::FailLimitPack;
}

// All fields are text, as in a push, so the tests can also pass hours that are no number or a
// product that does not exist.
FailPackPushData Offer(std::string hours, std::string product = "51") {
    return {.gold = "777", .discount = "60", .limit_time = std::move(hours), .product_id = std::move(product)};
}

void Lose(PacksGame& game) {
    game.CloseDialogs();
    Pack().OfferAfterLoss();
    game.Wait(0.5);
}

TEST(FailPack, IsThePackOfThePlayersLevel) {
    PacksGame game;
    // The pairs stand at the edges of the level ranges: 6 and 10 share product 82, and 21 and 40
    // share 80. Levels must rise, because only the experience still lacking is added each time.
    for (const auto& [level, product] : {std::pair{5, 81}, {6, 82}, {10, 82}, {11, 83}, {21, 80}, {40, 80}, {41, 84}}) {
        GameEntry::Exp->AddExp(GameEntry::DataTable->FindRow<CorvaneExpInfo>(level)->Exp - GameEntry::Exp->CurExp());
        EXPECT_EQ(Pack().GetPackShopIdByLevel(), product) << level;
    }
}

TEST(FailPack, CompletesThePushedDiscount) {
    // A bare number gets %OFF and a number with its sign gets OFF, while other text is shown
    // unchanged. With nothing pushed, 80% is shown.
    for (const auto& [pushed, shown] :
         {std::pair{"", "80%OFF"}, {"60", "60%OFF"}, {"60%", "60%OFF"}, {"Half off", "Half off"}})
        EXPECT_EQ(FailPackPushData{.discount = pushed}.DiscountText(), shown);
}

TEST(FailPack, GrantsThePushedGoldThatItShowedEvenWithNoEventIdOrKnownProduct) {
    PacksGame game;
    game.PushFailPack(Offer("6", "9999"));
    game.PushFailPack(Offer("1"));
    Lose(game);
    // The six hours belong to the first push, so the second did not replace it, even though the
    // first names an unknown product. The sale is then booked under product 80.
    EXPECT_NEAR(Pack().SecondsOnSale(), 6 * game.Hour, 2);
    EXPECT_TRUE(game.Shows("+777") && game.Shows("60%OFF"));

    game.BuyWith("OnBuyClick");
    EXPECT_EQ(game.Gold(), 777);
    EXPECT_EQ(game.Ledger().PaidCount(80), 1);
    EXPECT_FALSE(Pack().HasPushData() || game.IsOpen(UIFormId::FailLimitPackView));
    EXPECT_EQ(Pack().SecondsOnSale(), 0);
}

TEST(FailPack, LetsAPushWaitForTheNextWindowAndDropsItAtThatOnesEnd) {
    PacksGame game;
    Lose(game);
    // The push arrives while an ordinary window is open, so it has to wait. Its hours cannot be
    // read, and its window later lasts two hours like an ordinary one.
    game.PushFailPack(Offer("soon"));
    // The first round ends the ordinary window, with 600 gold, and must keep the push. The second
    // ends the pushed one, with 777, and must drop it. Both begin 20 seconds before the end, so
    // the wait of 22 goes past it.
    for (const bool isPushed : {false, true}) {
        game.RestartAt(Pack().GetEndTime().AddSeconds(-20));
        game.Visit(UIFormId::FailLimitPackView);
        EXPECT_TRUE(game.Shows(isPushed ? "+777" : "+600"));
        game.Wait(22);
        EXPECT_FALSE(game.IsOpen(UIFormId::FailLimitPackView));
        EXPECT_EQ(Pack().HasPushData(), !isPushed);

        game.Restart(Driver::Ending::Quit, game.Day);
        Lose(game);
        EXPECT_NEAR(Pack().SecondsOnSale(), 2 * game.Hour, 2);
    }
}

TEST(FailPack, KeepsAPushedOfferForAnOrderThatOutlivesItsWindow) {
    PacksGame game;
    game.SetSdk(SdkMode::Manual);
    game.PushFailPack(Offer("1"));
    Lose(game);
    game.Press("OnBuyClick");
    // The order is still unsettled when the game is killed 15 seconds before the end. The window
    // closes during the next run, and a day later the recheck must still pay the pushed 777
    // instead of the usual gold.
    game.RestartAt(Pack().GetEndTime().AddSeconds(-15), Driver::Ending::Kill);
    game.Wait(17);
    game.Restart(Driver::Ending::Quit, game.Day);
    game.Recheck(game.Record(51));
    EXPECT_EQ(game.Gold(), 777);
}

TEST(FailPack, SurvivesAbsurdPushes) {
    PacksGame game({.settings = {{"FailPackPushDataKey", std::string("{")}}});
    game.Push(4, R"({"gold":5})");
    // One problem comes from the saved text that is not valid JSON and one from the push that
    // holds only gold.
    EXPECT_EQ(game.TakeProblems().size(), 2u);

    game.PushFailPack(Offer("2147483647"));
    Lose(game);
    EXPECT_TRUE(game.IsOpen(UIFormId::FailLimitPackView));
    // So many hours would run far beyond the range of 32-bit seconds, which ends in January 2038,
    // so the end is held there.
    EXPECT_EQ(Pack().GetEndTime().Year(), 2038);
}

TEST(FailPack, HasAButtonOnlyWhileItIsOnSale) {
    PacksGame game;
    Node& button = Layouts::Instantiate("FailLimitPackBtn", game.Root());
    button.Get<FailLimitPackBtn>().InitBtn();
    EXPECT_FALSE(button.ActiveSelf());

    // A window lasts two hours, so a start two hours ago plus five seconds leaves five seconds of
    // sale. After 2.5 seconds the button shows 3 or 2, and after four more it has to hide by
    // itself.
    Pack().SetStartAndEndTime(game.Now().AddHours(-2).AddSeconds(5));
    button.Get<FailLimitPackBtn>().InitBtn();
    game.Wait(2.5);
    EXPECT_TRUE(game.Shows("00:03") || game.Shows("00:02"));
    game.Wait(4);
    EXPECT_FALSE(button.ActiveSelf());
}

}  // namespace
}  // namespace keepsake
