#include <gmock/gmock.h>

#include "desktop/sdk/OrderLedger.h"
#include "desktop/sdk/VideoPanel.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "game/data/constants/Languages.h"
#include "game/platform/AdComponent.h"
#include "game/platform/PlatformComponent.h"
#include "runtime/core/BaseComponent.h"
#include "tests/driver/Commands.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using namespace testing;
using enum CallBackStatus;

constexpr int Bundle = 2;
constexpr int NovicePack = 1;

/// The game, with a buyer that keeps its pending order in the settings as the purchase component does.
class StandIn : public Test, public Object {
protected:
    void Buy(int payId, CorvanePayType type = CorvanePayType::InApp) {
        // The pending order is a JSON object keyed by pay id: the doubled braces become single
        // ones, so pay id 2 gives {"2":0}. SaveNow comes before ToPay, so a kill straight after
        // the request still finds the order in the saved settings.
        game.Settings().SetString("IAPurchaseData", Format(R"({{"{0}":0}})", payId));
        game.Settings().SaveNow();
        GameEntry::Platform->ToPay(payId, type, {this, [this](const CorvanePayData* one) {
                                                     if (one) answers.push_back(*one);
                                                 }});
    }
    CorvanePayData AwaitAnswer() {
        // Waits at most one second of game time. The exchange empties the vector, so the next call
        // waits for a new answer; if several have gathered, the first is returned and the others
        // are dropped.
        game.Until([this] { return !answers.empty(); }, "the store's answer", 1);
        return std::exchange(answers, {}).at(0);
    }
    void StoreOutcome() {
        // Stands for the game having dealt with the answer. The tests expect a consumable to stay
        // "already owned" until this has run, and to be sold again under a new order id
        // afterwards.
        game.Settings().SetString("IAPurchaseData", "{}");
        game.Settings().Save();
        game.Step();
    }
    std::vector<CorvanePayData> RechecksAfterAKill() {
        game.Relaunch(Driver::Ending::Kill);
        std::vector<CorvanePayData> rechecks;
        // Swapped before AwaitStart, so that the rechecks land in the vector and the game does not
        // settle the orders itself. Every other message is still passed on to the platform
        // component, which needs them to work as usual.
        JavaBridge::Current()->Received.Clear();  // The test plays the game's part.
        JavaBridge::Current()->Received.Add(this, [&](std::string_view entry, std::string_view text) {
            if (entry == "RecheckReturnData")
                rechecks.push_back(FromJson<CorvanePayData>(text).value());
            else
                GameEntry::Platform->Receive(entry, text);
        });
        game.AwaitStart();
        // Gives late rechecks a further second to arrive; without it an expectation of no rechecks
        // could pass too early.
        game.Wait(1);
        return rechecks;
    }
    void Watch() {
        GameEntry::Ad->ShowRewardVideo(AdComponent::Placement, {this, [this] { ++rewards; }});
    }

    TestGame game;
    std::vector<CorvanePayData> answers;
    int rewards = 0;
};

// The order id is a matcher, so callers can pass an exact id, a substring test, or `_` when it
// does not matter.
auto Outcome(int payId, CallBackStatus status, Matcher<std::string> orderId) {
    return AllOf(Field(&CorvanePayData::mPayId, payId), Field(&CorvanePayData::mStatus, status),
                 Field(&CorvanePayData::mOrderId, orderId));
}

TEST_F(StandIn, SellsOnItsSheetAtTheTablesPrice) {
    ASSERT_TRUE(GameEntry::Platform->GetPayData(Bundle));
    const std::string price = GameEntry::Platform->GetPayData(Bundle)->mPrice;
    game.SetSdk(SdkMode::AskPlayer);
    // With the game paused, the whole purchase below has to work without the game's own time
    // moving.
    GameEntry::Base->PauseGame();

    Buy(Bundle);
    EXPECT_FALSE(game.CanPress("OnTestStoreBuy")) << "a double tap would buy";
    game.Wait(3);
    EXPECT_EQ(game.TextOf("Product/_txtPrice"), price);
    EXPECT_TRUE(game.Shows("No money moves"));
    game.Press("OnTestStoreCancel");
    // Only a paid order may carry an id with "GPA" in it; a cancelled one must not look like a
    // payment.
    EXPECT_THAT(AwaitAnswer(), Outcome(Bundle, CALL_CANCEL, Not(HasSubstr("GPA"))));

    Buy(Bundle);
    // The back key has to count as a cancel and be used up by the sheet, so that the same key
    // press does not also act on the game underneath.
    game.Back();
    EXPECT_FALSE(Input::BackPressed()) << "the game heard the key too";
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_CANCEL);

    Buy(Bundle);
    game.Wait(1);
    game.Press("OnTestStoreBuy");
    EXPECT_THAT(AwaitAnswer(), Outcome(Bundle, CALL_SUCCESS, HasSubstr("GPA")));
    EXPECT_EQ(game.Ledger().PaidCount(Bundle), 1);
    // StoreOutcome was not called, so the paid order is still pending and comes back once. The two
    // cancelled requests for the same pay id leave nothing to recheck.
    EXPECT_THAT(RechecksAfterAKill(), ElementsAre(Outcome(Bundle, CALL_SUCCESS, _))) << "the cancelled ones are past";
}

TEST_F(StandIn, RechecksAnOrderUntilItsOutcomeIsOnDisk) {
    Buy(Bundle);
    // No frame ran between the request and the kill, so nothing was paid, and the order that was
    // left open comes back as cancelled.
    EXPECT_THAT(RechecksAfterAKill(), ElementsAre(Outcome(Bundle, CALL_CANCEL, _)));

    Buy(Bundle);
    const std::string first = AwaitAnswer().mOrderId;
    game.Settings().SetString("IAPurchaseData", "{}");  // Not yet written.
    game.Step();
    // The kill loses the emptied setting, so the saved one still reads {"2":0}, and the same
    // payment must come back under the same order id.
    EXPECT_THAT(RechecksAfterAKill(), ElementsAre(Outcome(Bundle, CALL_SUCCESS, first)));
}

TEST_F(StandIn, NeverLetsOnePaymentServeTwoOrders) {
    Buy(Bundle);
    // Two requests go out before a frame runs. They must not lead to two payments, which the count
    // at the end of the test confirms.
    Buy(Bundle);
    const std::string first = AwaitAnswer().mOrderId;
    Buy(Bundle);
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_BILLING_ALREADY_OWNED) << "the first is not delivered yet";
    StoreOutcome();

    Buy(Bundle);
    EXPECT_THAT(AwaitAnswer(), Outcome(Bundle, CALL_SUCCESS, Ne(first)));
    StoreOutcome();
    // Killed between storing the next order and asking the store.
    game.Settings().SetString("IAPurchaseData", R"({"2":0})");
    game.Settings().SaveNow();
    // The saved settings name an order, but the store was never asked for it and both earlier
    // payments are settled, so there is nothing to report. Compare the kill right after Buy, where
    // ToPay had been called and a cancel is expected.
    EXPECT_THAT(RechecksAfterAKill(), IsEmpty());
    // Four requests, two payments: the opening pair counts once, the third was refused as already
    // owned, and the fourth was paid after the first outcome was stored.
    EXPECT_EQ(game.Ledger().PaidCount(Bundle), 2);
}

TEST_F(StandIn, RemembersWhatIsOwnedForGood) {
    Buy(NovicePack, CorvanePayType::NotConsumable);
    const std::string order = AwaitAnswer().mOrderId;
    StoreOutcome();
    Buy(NovicePack, CorvanePayType::NotConsumable);
    // Unlike a consumable, this product stays owned after its outcome is stored. The refusal
    // carries the id of the original order.
    EXPECT_THAT(AwaitAnswer(), Outcome(NovicePack, CALL_BILLING_ALREADY_OWNED, order));
    StoreOutcome();

    // The recheck comes although no order is pending in the settings. It stops only once the saved
    // settings say that the pack was received.
    EXPECT_THAT(RechecksAfterAKill(), ElementsAre(Outcome(NovicePack, CALL_SUCCESS, order)));
    game.Settings().SetBool("IsBuyNewBie", true);
    game.Settings().SaveNow();
    EXPECT_THAT(RechecksAfterAKill(), IsEmpty());
}

TEST_F(StandIn, RefusesWhatItDoesNotSellOrCannotRecord) {
    Buy(9999);
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_FALIED);

    Buy(Bundle);
    const Path ledger = game.Home() / OrderLedger::FileName;
    std::filesystem::remove(ledger);
    // A folder that is not empty takes the place of the ledger file, so the payment cannot be
    // recorded. It is put there after the request but before the next frame, so the failure
    // strikes while the order is being answered, and no success may be reported.
    std::filesystem::create_directories(ledger / "in the way");
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_ERROR);
    EXPECT_EQ(game.Ledger().PaidCount(Bundle), 0);
    Buy(Bundle);
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_ERROR);

    std::filesystem::remove_all(ledger);
    // The failed attempts must leave no trace: the first purchase after the obstacle is gone
    // succeeds and is not refused as already owned.
    Buy(Bundle);
    EXPECT_EQ(AwaitAnswer().mStatus, CALL_SUCCESS);
}

TEST_F(StandIn, AVideoPaysOnceUnlessSkippedEvenWhileTheGameStandsStill) {
    GameEntry::Base->PauseGame();
    Watch();
    game.Wait(1);
    EXPECT_EQ(rewards, 1);

    game.SetSdk(SdkMode::AskPlayer);
    Watch();
    game.Wait(1.5);
    EXPECT_EQ(game.TextOf("VideoPanel/_txtCountdown"), "Reward in 4 s");
    game.Press("OnTestVideoSkip");
    // Waits a full video length after the skip, to show that no reward follows late.
    game.Wait(VideoPanel::Seconds);
    EXPECT_EQ(rewards, 1);

    Watch();
    // Twice the length of the video, so that a second reward from the same one would show up in
    // the count.
    game.Wait(2 * VideoPanel::Seconds);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(GameEntry::Ad->GetRewardVideoTotalCount(), 2);
    EXPECT_FALSE(game.Find("VideoPanel"));
}

TEST_F(StandIn, ItsScreensFitInEveryLanguage) {
    game.SetSdk(SdkMode::AskPlayer);
    for (const Language language : Constant::Languages::LanguagesList) {
        GameEntry::SetLanguage(language);
        game.Wait(0.5);
        Watch();
        // The sheet and the panel are open together, so one survey checks both. Both are closed
        // again at the end of the round, before the next language is set.
        Buy(Bundle + 3);
        game.Wait(0.5);
        for (const NodeInfo& node : game.Nodes()) {
            if (!node.path.starts_with("PurchaseSheet") && !node.path.starts_with("VideoPanel")) continue;
            EXPECT_FALSE(node.clipped) << node.text;
            EXPECT_THAT(node.text, Not(HasSubstr("/"))) << "a bare key";
        }
        game.Press("OnTestStoreCancel");
        game.Press("OnTestVideoSkip");
    }
}

TEST_F(StandIn, TheDriverSeesItsCallsAndAnswersInItsPlace) {
    EXPECT_EQ(Commands::Run(game, "sdk manual"), R"({"ok":true})");
    // Throws away the calls made during start-up, so that the answer to "calls" below holds just
    // the two made here.
    game.TakeCalls();
    Buy(Bundle);
    GameEntry::Platform->CopyToClipboard("é 1");
    EXPECT_EQ(Device::Clipboard(), "é 1");
    EXPECT_EQ(Commands::Run(game, "calls"), R"({"ok":true,"calls":[{"method":"toPay","args":[2,1]},)"
                                            R"({"method":"customMethod","args":["copyTextToClipboard","é 1"]}]})");
    Watch();
    game.Wait(2);
    // In manual mode the calls are recorded but nobody answers them, so neither an answer nor a
    // reward comes by itself.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(rewards, 0);

    Commands::Run(game, R"(send PaymentReturnData {"mPayId": 2, "mStatus": 1, "mOrderId": "GPA.1"})");
    // Send only queues the message; the callback runs with the next frame.
    EXPECT_THAT(answers, IsEmpty());
    game.Step();
    EXPECT_THAT(answers, ElementsAre(Outcome(Bundle, CALL_SUCCESS, "GPA.1")));
}

}  // namespace
}  // namespace keepsake
