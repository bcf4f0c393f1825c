/*
 * Plays purchases through the whole game and compares the currency, the stored orders and the
 * events that result. Buy stores an order under its product id before the platform's store is
 * asked. The test then speaks for the store: Answer replies to a purchase, while Recheck reports
 * on an order that may date from an earlier run. Restarts and relaunches between these steps show
 * what the stored orders carry from one run to the next.
 */
#include <csignal>

#include <sys/resource.h>

#include "game/data/events/StoreEvents.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "tests/game/store/StoreGame.h"
#include "tests/runtime/EventRecorder.h"

namespace keepsake {
namespace {

using enum CallBackStatus;
using enum CorvanePayType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Product ids from the shop's table, and below them the gold that the first two pay. SmallGems
// pays 5 gems, which the tests write out as a number.
constexpr int Novice = 1, SmallGold = 27, SmallGems = 30;
constexpr int NoviceGold = 1000, SmallGoldAmount = 500;

/// The store stays silent, so each test gives the answers.
class Purchases : public testing::Test {
protected:
    Purchases() { game.SetSdk(SdkMode::Manual); }

    static void Buy(int payId, CorvanePayType type = InApp) { GameEntry::Shop->BuyShopItem(payId, type); }

    StoreGame game;
};

TEST_F(Purchases, AreGrantedOnlyForASuccessWithAPaidOrderId) {
    struct Case {
        CallBackStatus status;
        std::string orderId;
        bool granted;
    };
    // The id must contain GPA in capitals, though not at its start: x-GPA-2 pays and gpa.3 does
    // not. All cases share one game, so gold is compared with its amount before the case.
    for (const auto& [status, orderId, granted] : {
             Case{CALL_SUCCESS, "GPA.1", true},
             Case{CALL_SUCCESS, "x-GPA-2", true},
             Case{CALL_SUCCESS, "gpa.3", false},
             Case{CALL_SUCCESS, "", false},
             Case{CALL_CANCEL, "GPA.4", false},
             Case{CALL_BILLING_ALREADY_OWNED, "GPA.5", false},
         }) {
        SCOPED_TRACE(orderId);
        const EventRecorder<OnIAPFailEventArgs> failures;
        const int before = game.Gold();
        Buy(SmallGold);
        game.Answer(game.Record(SmallGold, status, orderId));
        // The same answer again, with the same order id. It must neither pay a second time nor
        // raise a second failure, hence 500 and not 1000, and one failure and not two.
        game.Answer(game.Record(SmallGold, status, orderId));

        EXPECT_EQ(game.Gold() - before, granted ? SmallGoldAmount : 0);
        EXPECT_EQ(failures.heard.size(), granted ? 0u : 1u);
        EXPECT_EQ(game.PendingOrders(), "{}");
        EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView)) << "though it was still loading when the answer came";
    }
    EXPECT_EQ(GameEntry::IAP->GetPayNum(), 3);
}

TEST_F(Purchases, AreOnDiskBeforeTheStoreIsAskedAndNotAskedForWhenTheDiskIsFull) {
    Buy(SmallGold);
    // The backslashes are part of the expected text: the orders are JSON kept as a string inside
    // the settings file, so their quotes are escaped there.
    EXPECT_THAT(ReadFile(game.Home() / SettingComponent::FileName).value(), HasSubstr(R"({\"27\":0})"));

    // Drops the calls of the first purchase, whose own toPay would otherwise be found by the loop
    // below.
    game.TakeCalls();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to one byte. The hard limit stays as it was, because an
    // unprivileged process could not raise it again afterwards.
    const rlimit full{1, limit.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Buy(SmallGems);
    // The limit holds for every file the process writes, so it is lifted straight after the
    // purchase, and before the signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    for (const JavaCall& call : game.TakeCalls()) EXPECT_NE(call.method, "toPay");
    // The order that could not be saved is gone from the stored orders too, while the earlier one
    // for 27 stays.
    EXPECT_EQ(game.PendingOrders(), R"({"27":0})");
    EXPECT_EQ(game.TakeProblems().size(), 1u);
}

TEST_F(Purchases, OfTwoInFlightTheLaterAnswerWaitsForTheRecheckAndEachPaysOnce) {
    // Built once and sent several times, so that each repeat carries the same order id. A new call
    // of Record would make a different payment.
    const CorvanePayData gold = game.Record(SmallGold), gems = game.Record(SmallGems);
    Buy(SmallGold);
    Buy(SmallGems);
    game.Answer(gems);
    game.Answer(gold);
    EXPECT_EQ(game.Gems(), 5);
    EXPECT_EQ(game.Gold(), 0) << "No purchase waited for it any more.";
    EXPECT_EQ(game.PendingOrders(), R"({"27":0})");

    game.Restart(Driver::Ending::Kill);
    game.Send("PaymentReturnData", "");
    game.Answer(gold);
    EXPECT_EQ(game.Gold(), 0) << "A restore waits, and a consumable is not restored.";
    // Gold comes twice and must pay 500 once. Gems were paid before the restart, so their recheck
    // must leave them at 5.
    for (const CorvanePayData& recheck : {gold, gems, gold}) game.Recheck(recheck);
    EXPECT_EQ(game.Gold(), SmallGoldAmount);
    EXPECT_EQ(game.Gems(), 5);
    EXPECT_EQ(game.PendingOrders(), "{}");
}

TEST_F(Purchases, AreNotGrantedAgainBecauseAViewThrew) {
    Object view;
    GameEntry::Event->Subscribe<IAPSuccessEventArgs>(&view, [] { throw std::runtime_error("broken view"); });
    Buy(SmallGold);
    game.Answer(game.Record(SmallGold));
    EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("broken view")));

    game.Restart(Driver::Ending::Kill);
    // This record has a new order id, so the id cannot be what prevents a second payment. The
    // order must have been closed although the subscriber threw.
    game.Recheck(game.Record(SmallGold));
    EXPECT_EQ(game.Gold(), SmallGoldAmount);
}

TEST_F(Purchases, OutliveARefusedRetryUntilTheRecheckDecides) {
    for (const CallBackStatus refusal : {CALL_CANCEL, CALL_BILLING_ALREADY_OWNED}) {
        const int before = game.Gold();
        Buy(SmallGold);
        game.Restart(Driver::Ending::Kill);
        // Made after the restart because a recorder subscribes once, in its constructor, to the
        // event component that it finds then.
        const EventRecorder<OnIAPFailEventArgs> failures;
        Buy(SmallGold);
        game.Answer(game.Record(SmallGold, refusal));
        EXPECT_EQ(failures.heard.size(), 1u);

        // The refusal concerned the retry only. The order of the killed run is still stored, and
        // the recheck pays it once.
        game.Recheck(game.Record(SmallGold));
        EXPECT_EQ(game.Gold() - before, SmallGoldAmount);
    }

    Buy(SmallGold);
    Buy(SmallGold);
    // Orders are keyed by product id, so both purchases of 27 stand under one key and a single
    // refused recheck clears it.
    game.Recheck(game.Record(SmallGold, CALL_CANCEL));
    EXPECT_EQ(game.PendingOrders(), "{}");
}

TEST_F(Purchases, OfAnEarlierRunWaitForTheNetworkTimeAndAreReportedAsRecovered) {
    Buy(SmallGold);
    game.SetNetwork(false);
    game.Relaunch(Driver::Ending::Kill);
    game.Until(UIFormId::DisconnectionNetworkView);
    game.Wait(5);
    game.Press("Close");
    game.AwaitStart();
    EXPECT_THAT(game.TakeProblems(), testing::Each(HasSubstr("network time")));
    // In a recheck, already owned counts as proof of payment, unlike in an answer to a purchase.
    // The gold still waits, as there is no network time yet.
    game.Recheck(game.Record(SmallGold, CALL_BILLING_ALREADY_OWNED));
    EXPECT_EQ(game.Gold(), 0);

    // Must listen before the network returns, since the waiting reward is delivered during the
    // wait below.
    const EventRecorder<IAPSuccessEventArgs> successes;
    game.SetNetwork(true);
    GameEntry::Time->GetNetworkTime();
    game.Wait(1);

    EXPECT_EQ(game.Gold(), SmallGoldAmount);
    EXPECT_EQ(successes.heard.at(0).rewardDeliveryType, IAPRewardDeliveryType::RecheckRecovery);
    EXPECT_THAT(game.TakeReports("purchase_success"),
                ElementsAre(AllOf(HasSubstr(R"("isReplenish":1)"), HasSubstr(R"("purchase_num":1)"))));
}

TEST_F(Purchases, AreRestoredOnlyWhenPaidLastingAndRouted) {
    const EventRecorder<IAPSuccessEventArgs> successes;
    // Each record fails in one way: a cancelled payment, a lasting product reported as a
    // consumable, and a consumable reported as lasting.
    for (const CorvanePayData& ignored :
         {game.Record(Novice, CALL_CANCEL, "GPA.1", NotConsumable), game.Record(Novice, CALL_SUCCESS, "GPA.1", InApp),
          game.Record(SmallGold, CALL_SUCCESS, "GPA.1", NotConsumable)})
        GameEntry::IAP->PaymentRestoreData(ignored);
    EXPECT_TRUE(successes.heard.empty());

    Buy(Novice, NotConsumable);
    game.Answer(game.Record(Novice, CALL_BILLING_ALREADY_OWNED, "", NotConsumable));
    game.Recheck(game.Record(Novice, CALL_SUCCESS, "GPA.1", NotConsumable));
    // Product 76 must change neither the gold nor the pending orders, paid and lasting though its
    // record is.
    game.Recheck(game.Record(76, CALL_SUCCESS, "GPA.2", NotConsumable));

    EXPECT_EQ(game.Gold(), NoviceGold);
    EXPECT_EQ(game.PendingOrders(), "{}");
    EXPECT_EQ(GameEntry::IAP->GetPayNum(), 1);
    EXPECT_EQ(successes.heard.back().iapType, IAPType::LevelGift);
    EXPECT_TRUE(successes.heard.back().isRestore);
}

TEST_F(Purchases, RestoredInAMatchWaitUntilItIsOver) {
    GameEntry::Level->EnterLevel(1, 1, 1);
    game.Until(UIFormId::GamingView);
    game.Until([] { return GameEntry::Gaming->IsGameScene(); }, "the match");
    game.Recheck(game.Record(Novice, CALL_SUCCESS, "GPA.1", NotConsumable));
    // Asked for directly in the middle of the match, so the method itself has to hold the reward
    // back.
    GameEntry::IAP->ProcessPendingRestoreRewards();
    EXPECT_EQ(game.Gold(), 0);

    GameEntry::Gaming->ExitGame(HomeTabType::Home, false);
    game.Until([&] { return !game.IsOpen(UIFormId::GamingView); }, "the match to close");
    GameEntry::IAP->ProcessPendingRestoreRewards();
    EXPECT_EQ(game.Gold(), NoviceGold);
}

// The price is one beyond the range of an int. An order of an earlier run is priced when it is found at start.
TEST(PurchaseReports, HoldTheShopsPriceOfAnOrderPlacedNowOrFoundAtStart) {
    for (const bool isFromEarlierRun : {false, true}) {
        SCOPED_TRACE(isFromEarlierRun ? "found at start" : "placed now");
        const std::string stored = isFromEarlierRun ? R"({"27":0})" : "{}";
        // The start is put off so that the price list sent below arrives first. An order found at
        // start could not be priced from it otherwise.
        StoreGame game({.settings = {{"IAPurchaseData", stored}}, .start = false});
        game.SetSdk(SdkMode::Manual);
        game.Send("PaymentDataList", R"({"mType":1,"mValue":[{"mPayId":27,"mPriceAmountMicros":4096000000}]})");
        game.AwaitStart();
        if (!isFromEarlierRun) GameEntry::Shop->BuyShopItem(SmallGold, InApp);
        game.Recheck(game.Record(SmallGold));

        std::vector<std::string> properties;
        for (const JavaCall& call : game.TakeCalls())
            if (call.method == "onUserProperty") properties.push_back(std::get<std::string>(call.args.at(1)));
        // The amount is 15625 times 2 to the power of 18, which even a float holds exactly, so no
        // rounding can upset this comparison of text.
        EXPECT_THAT(properties, testing::Contains(R"({"total_purchase":4096000000})"));
        EXPECT_EQ(game.Gold(), SmallGoldAmount);
    }
}

TEST(DamagedStoreSettings, AreReadAsAbsent) {
    // Each value is broken in its own way, among them JSON cut off in the middle, a list holding a
    // bare number, a day with nothing after it, and a count too large for a 32-bit int.
    StoreGame game({.settings = {{"IAPurchaseData", std::string("{\"3\":")},
                                 {"CouponListKey", std::string("[7]")},
                                 {"ShopDailySlotRefreshDayKey", std::string("2025-03-10")},
                                 {"ShopDailySlotSelectedKey1", std::string("2025-03-10>&x")},
                                 {"ShopFreePropDailyKey1", std::string("2025-03-10>&99999999999")}}});
    game.Open(UIFormId::ShopWindowView);
    game.Wait(1);

    EXPECT_TRUE(GameEntry::IAP->Orders().All().empty());
    EXPECT_EQ(GameEntry::Coupon->CurCoupon(), nullptr);
    EXPECT_EQ(game.TextOf("Deal1/_txtDaily"), "Daily: 2/2");
}

}  // namespace
}  // namespace keepsake
