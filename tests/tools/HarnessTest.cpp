/*
 * Sends "harness" command lines to a running store game and checks what is then delivered, left
 * pending or kept in the settings. Do expects the command to be accepted and runs two frames so
 * that its effects can be seen; Try just returns the answer, for lines that should be refused.
 * Fields given with one command stay set for the next, so a test often names the shop once.
 * Several tests restart the game midway to see what becomes of a purchase.
 */
#include <gmock/gmock.h>

#include "game/data/events/StoreEvents.h"
#include "game/store/purchases/IAPComponent.h"
#include "runtime/events/EventComponent.h"
#include "tests/driver/Commands.h"
#include "tests/game/store/StoreGame.h"
#include "tools/harness/IAPTestHelper.h"

namespace keepsake {
namespace {

using testing::HasSubstr;

constexpr char Gems30[] = " _testShopId=30 _testIapType=Shop _testPayType=InApp";
constexpr char SnapshotsKey[] = "IAP_TEST_HELPER_RECHECK_PAYDATA_LIST";

class Harness : public testing::Test {
protected:
    std::string Try(const std::string& line) { return Commands::Run(game, "harness " + line); }
    // The answer is taken before the two frames, so what an action logs during them shows up in
    // the next command's answer.
    std::string Do(const std::string& line) {
        std::string answer = Try(line);
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)"));
        game.Step(2);
        return answer;
    }
    static bool IsPending(int shopId = 30) { return GameEntry::IAP->TryGetCurrentIAPType(shopId).has_value(); }
    /// How many purchases the game has delivered.
    static int Purchases() { return GameEntry::IAP->GetPayNum() - 1; }

    StoreGame game;
};

TEST_F(Harness, AnswersAtOnce) {
    Do(std::string("failure") + Gems30);
    // An order id without GPA delivers nothing but still ends the pending purchase; the same
    // command with GPA then delivers.
    Do("success _forceOrderIdContainGPA=false");
    EXPECT_EQ(game.Gems(), 0);
    EXPECT_FALSE(IsPending());

    const std::string answer = Do("success _forceOrderIdContainGPA=true");
    EXPECT_GT(game.Gems(), 0);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_FALSE(IsPending());
    EXPECT_THAT(answer, HasSubstr("Received IAP success event"));
    EXPECT_THAT(answer, HasSubstr("OrderId=GPA.TEST-30-manual_pay_success-"));
}

TEST_F(Harness, AnswersAPurchaseThatTheGameStarted) {
    // In this mode the purchase stays unanswered behind the loading view until the harness answers
    // it.
    game.SetSdk(SdkMode::Manual);
    GameEntry::IAP->ToPay(30, CorvanePayType::InApp, IAPType::Shop, 1);
    game.Until(UIFormId::IAPLoadingView);
    Do(std::string("failure") + Gems30);
    EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView));
    EXPECT_FALSE(IsPending());
}

TEST_F(Harness, AnswersLateAndOnceEvenAcrossARestart) {
    struct Case {
        std::string scene;
        bool restart;
        int delivered;
    };
    for (const auto& [scene, restart, delivered] :
         {Case{"DelaySuccessPaymentReturn", false, 1}, Case{"DelaySuccessRecheckReturn", false, 1},
          Case{"DelayFail", false, 0}, Case{"DelaySuccessPaymentReturn", true, 1},
          Case{"DelaySuccessRecheckReturn", true, 1}}) {
        SCOPED_TRACE(scene + (restart ? " with a restart" : ""));
        // The cases share one game, so deliveries are counted from here and not from zero.
        const int before = Purchases();
        Do("scene _configuredPaySceneType=" + scene + Gems30);
        // The answer is due between the two waits: after 2.5 seconds the order is still open, and
        // one second later it is settled, also when the game was killed in between.
        game.Wait(2.5);
        EXPECT_TRUE(IsPending());
        if (restart) game.Restart(Driver::Ending::Kill, 60);
        game.Wait(1);
        EXPECT_FALSE(IsPending());
        EXPECT_EQ(Purchases(), before + delivered);
        EXPECT_EQ(game.Settings().GetString("IAP_TEST_HELPER_DELAY_ORDER_QUEUE"), "");
        EXPECT_EQ(game.Settings().GetString(SnapshotsKey), "");
    }
}

TEST_F(Harness, RechecksAfterARestartWhatWasPaidBeforeIt) {
    Do(std::string("scene _configuredPaySceneType=PayThenRestartRecheck") + Gems30);
    game.Wait(5);
    EXPECT_EQ(game.Gems(), 0);

    game.Relaunch(Driver::Ending::Kill);
    game.Step();
    std::vector<IAPRewardDeliveryType> deliveries;
    // Subscribed after the relaunch but before AwaitStart, since the recheck may deliver while the
    // game is still starting.
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(
        &game.Root(), [&](const IAPSuccessEventArgs& event) { deliveries.push_back(event.rewardDeliveryType); });
    game.AwaitStart();
    game.Wait(3);
    EXPECT_THAT(deliveries, testing::ElementsAre(IAPRewardDeliveryType::RecheckRecovery));
    EXPECT_GT(game.Gems(), 0);

    game.Restart();
    game.Wait(3);
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(Harness, RestoresOnceWithoutPlantingAnOrder) {
    const int before = game.Gold();
    Do("restore _testShopId=1 _testPayType=NotConsumable");
    const int restored = game.Gold();
    EXPECT_GT(restored, before);
    // The trigger works during the frames after its own answer, so a plain set is needed to fetch
    // the log. The second restore adds no gold, and neither counts as a purchase.
    Do("set _triggerManualRestore=true");
    EXPECT_THAT(Do("set"), HasSubstr("Manual restore purchases"));
    EXPECT_EQ(game.Gold(), restored);
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(Harness, RechecksAListOfOrders) {
    Do(std::string("list-add") + Gems30);
    // The bare list-add repeats shop 32 and list-remove takes it out again, which leaves 30 and
    // 31.
    for (const char* line : {"list-add _testShopId=31", "list-add _testShopId=32", "list-add", "list-remove"}) Do(line);
    Do("list-prepare");
    EXPECT_TRUE(IsPending(30) && IsPending(31) && !IsPending(32));
    EXPECT_THAT(Do("recheck"), HasSubstr("Replaying recheck order 2/2."));
    EXPECT_EQ(Purchases(), 2);
}

TEST_F(Harness, RefusesBadLinesAndDirectActionsInTheInGameTest) {
    Do(std::string("set") + Gems30);
    for (const char* line : {"pay", "success _testShopId=31 _nothing=1", "success _testShopId=x", "in-game"})
        EXPECT_THAT(Try(line), HasSubstr(R"("ok":false)")) << line;
    // The action is refused but the switch stays on, since in-game was refused above and is
    // accepted below. There it still names shop 30, so the refused line with 31 changed nothing.
    EXPECT_THAT(Try("success _enableIAPToPayTestFlow=true"), HasSubstr("direct editor actions are disabled"));
    Do("set _triggerManualPaySuccess=true");
    EXPECT_EQ(Purchases(), 0);

    EXPECT_THAT(Do("in-game"), HasSubstr("PayScene=Immediate success, ShopId=30"));
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(Harness, KeepsItsWholeLogNewestFirstAndNamesWhatPickedTheProduct) {
    IAPTestHelper& helper = *game.Root().FindInChildren<IAPTestHelper>();
    helper.ApplyShopInfoTestConfig(30, "gems_30", "1.99", "EUR", IAPType::Shop, CorvanePayType::InApp, "Quick pick");
    EXPECT_THAT(Do("print"), HasSubstr("Source=Quick pick")) << "An answer brings what came before its command too.";
    helper.ApplyShopInfoTestConfig(31, "", "0.99", "USD", IAPType::Gift, CorvanePayType::Sku);
    EXPECT_EQ(helper.Flows().settings.testOrder.ShopId, 31);
    EXPECT_EQ(helper.Flows().settings.testOrder.IapType(), IAPType::Gift);

    const std::string log = helper.Flows().log.LastTestLog();
    EXPECT_THAT(log, testing::StartsWith(Format("[{0}] Apply ShopInfo test config\nSource=ShopInfo quick selection, "
                                                "ShopId=31, ProductId=, IAPType=Gift pack(Gift), "
                                                "PayType=Subscription(Sku), Price=0.99 USD\n\n[",
                                                helper.Flows().log.Step())));
    const size_t printed = log.find("Editor print pending orders");
    const size_t picked = log.find(
        "ShopId=30, ProductId=gems_30, IAPType=Shop(Shop), "
        "PayType=In-app purchase(InApp), Price=1.99 EUR");
    EXPECT_LT(printed, picked);
    // find gives npos, the largest value, when the text is missing, and the comparison above would
    // pass with that.
    EXPECT_NE(picked, std::string::npos);
}

// Uses no fixture, because the settings have to be planted before the game is built. The cut-off
// list is reported as unreadable, while the separate older keys still lead to a delivery.
TEST(HarnessMemory, ConvertsOlderValuesAndDropsUnreadableOnes) {
    StoreGame game({.settings = {{SnapshotsKey, "[{"},
                                 {"IAP_TEST_HELPER_RECHECK_PAYDATA", ToJson(StoreGame::Record(30))},
                                 {"IAP_TEST_HELPER_RECHECK_IAPTYPE", "0"},
                                 {"IAP_TEST_HELPER_RESTART_RECHECK_PAYID", "30"}}});
    game.Wait(3);
    EXPECT_GT(game.Gems(), 0);
    EXPECT_EQ(game.Settings().GetString("IAP_TEST_HELPER_RECHECK_PAYDATA"), "");
    EXPECT_THAT(Commands::Run(game, "harness set"), HasSubstr("Failed to parse recheck snapshot list"));
}

}  // namespace
}  // namespace keepsake
