/*
 * Works the shop, its dialogs and single cells through their buttons, with a test store that
 * answers the orders. The tests open a view, order something, confirm the reward and then compare
 * gold, gems, texts and pending orders. How the store answers depends on the SDK mode: asking the
 * player, answering by itself, or waiting for an answer that the test sends. The waits after
 * opening and tapping let a view settle before the next step.
 */
#include "engine/scene/Layouts.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "game/shell/rewards/RewardComponent.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/cells/ShopItem.h"
#include "game/store/shop/ShopView.h"
#include "game/store/shortage/CurrencyShortageData.h"
#include "runtime/core/BaseComponent.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Shopping : public testing::Test {
protected:
    void OpenShopTab(int page = ShopView::StoreIndex) {
        MainView::OpenShopViewByIndex(page);
        game.Until(UIFormId::ShopView);
        game.Wait(0.5);
    }

    void ShowShortage(const CurrencyShortageData& shortage) {
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, shortage);
        game.Wait(1);
    }

    /// Taps the button, then one of the test store's.
    void Order(std::string_view button, std::string_view decision = "OnTestStoreBuy") {
        // The store's own buttons appear in this mode, so it has to be set before the tap. It goes
        // back to Auto at the end, so that later purchases are answered without a decision.
        game.SetSdk(SdkMode::AskPlayer);
        game.Tap(button);
        game.Wait(0.5);
        game.Press(decision);
        game.Wait(0.5);
        game.SetSdk(SdkMode::Auto);
    }

    StoreGame game;
};

TEST_F(Shopping, AProductIsCancelledBoughtAndBoughtWithACoupon) {
    OpenShopTab();
    game.ScrollTo(UIFormId::ShopView, "Product2");
    EXPECT_EQ(game.TextOf("Product2/Buy"), "$1.99");
    EXPECT_FALSE(game.Find("Product2/Well/Row/Reward4/_icon")) << "It has three rewards.";

    Order("Product2/Buy", "OnTestStoreCancel");
    EXPECT_EQ(game.Gold(), 0);
    EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView));

    Order("Product2/Buy");
    // The gold is there before the reward dialog is confirmed.
    EXPECT_EQ(game.Gold(), 700);
    game.ConfirmReward();

    // The shop is left and opened again around the coupon, so its page is built with the coupon in
    // hand.
    MainView::OpenDefaultView();
    game.GiveCoupon(2, 12);
    OpenShopTab();
    EXPECT_EQ(game.TextOf("_couponSaleTxt"), "200%");
    // Opening the tab takes half a second, in which the twelve hours may lose their first second.
    EXPECT_THAT(game.TextOf("_couponTimeTxt"), testing::AnyOf("12:00:00", "11:59:59"));
    game.ScrollTo(UIFormId::ShopView, "Product2");
    EXPECT_EQ(game.TextOf("Product2/Well/Row/Reward1/_txtCount"), "+700<color=#00ff00>+700</color>");
    // The first purchase was reported too, and ElementsAre accepts exactly one report.
    game.TakeCalls();
    Order("Product2/Buy");
    EXPECT_THAT(game.TakeReports("purchase_success"), ElementsAre(HasSubstr(R"("coupon_use":2)")));
    // The coupon of 2 doubles the product's 700 to 1400, on top of the 700 from before.
    EXPECT_EQ(game.Gold(), 700 + 1400);
    EXPECT_TRUE(game.Shows("+1400"));
    game.ConfirmReward();
    EXPECT_FALSE(game.Shows("200%"));
}

TEST_F(Shopping, AStoreAnswerSentAgainPaysNothingInThisRunOrTheNext) {
    // Both answers name the same product and differ in the order's id alone, so the id is what
    // tells a repeat from a new payment.
    constexpr char First[] = R"({"mPayId":30,"mPayType":1,"mStatus":1,"mOrderId":"GPA.first"})";
    constexpr char Second[] = R"({"mPayId":30,"mPayType":1,"mStatus":1,"mOrderId":"GPA.second"})";
    const auto buyGems = [&] {
        OpenShopTab();
        game.ScrollTo(UIFormId::ShopView, "Product30");
        game.Tap("Product30/Buy");
        game.Wait(0.5);
    };
    const auto send = [&](std::string entry, std::string answer) {
        game.Send(std::move(entry), std::move(answer));
        game.Step(2);
    };
    const auto warnings = [&] {
        int count = 0;
        for (const LogCapture::Line& line : game.TakeLog())
            count += line.type == LogType::Warning && Contains(line.text, "shopID=30, orderId=GPA.first");
        return count;
    };
    // Answers come from send alone, which lets the test choose their order and repeat them.
    game.SetSdk(SdkMode::Manual);
    buyGems();
    send("PaymentReturnData", First);
    EXPECT_EQ(game.Gems(), 5);
    game.ConfirmReward();

    buyGems();
    send("PaymentReturnData", First);
    EXPECT_EQ(game.Gems(), 5);
    EXPECT_EQ(game.PendingOrders(), R"({"30":0})") << "The second order waits for its own answer.";
    EXPECT_EQ(warnings(), 1);

    // Killed with the second order still open. The repeat is refused in the new run as well, so
    // the ids already paid have to outlive the process.
    game.Restart(Driver::Ending::Kill);
    game.SetSdk(SdkMode::Manual);
    send("RecheckReturnData", First);
    EXPECT_EQ(game.Gems(), 5);
    EXPECT_EQ(game.PendingOrders(), R"({"30":0})");
    EXPECT_EQ(warnings(), 1);

    // The pending list is keyed by product, so this order shares the entry of the unanswered one.
    // A single answer pays 5 gems, 10 in total, and empties the list.
    buyGems();
    send("PaymentReturnData", Second);
    EXPECT_EQ(game.Gems(), 10);
    game.ConfirmReward();
    // Both answers are repeated through both entries, four times in all, and none may pay.
    for (const char* entry : {"PaymentReturnData", "RecheckReturnData"}) {
        send(entry, First);
        send(entry, Second);
    }
    EXPECT_EQ(game.Gems(), 10);
    EXPECT_EQ(game.PendingOrders(), "{}");
}

TEST_F(Shopping, TheNovicePackIsSoldOnce) {
    OpenShopTab();
    game.Open(UIFormId::NoviceGiftView);
    game.Wait(1);
    Order("Panel/Buy", "OnTestStoreCancel");
    // Another product is paid while the novice pack is open, which must not close its view.
    GameEntry::Shop->OnShopItemPaySuccess(30);
    game.ConfirmReward();
    ASSERT_TRUE(game.IsOpen(UIFormId::NoviceGiftView));

    Order("Panel/Buy");
    game.ConfirmReward();
    EXPECT_FALSE(game.IsOpen(UIFormId::NoviceGiftView));
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(25));
    EXPECT_TRUE(game.Find("Product1/Bought"));
    EXPECT_FALSE(game.Find("Product1/Buy"));

    // Asking for the reward again must leave the gold at the 1000 that the purchase gave.
    GameEntry::Shop->GetNewBieReward();
    EXPECT_EQ(game.Gold(), 1000);
}

TEST_F(Shopping, TheTabOpensOnTheAskedPageOnceAndCanBeClosedOnlyOverAnotherTab) {
    OpenShopTab(ShopView::PrizeIndex);
    EXPECT_FALSE(game.Find("Product1"));
    EXPECT_FALSE(game.CanPress("OnCloseBtnClick"));
    game.Tap("StoreTab");
    EXPECT_TRUE(game.Find("Product1"));
    // Leaves the shop on a page other than the store, so that the next opening shows whether a
    // page is remembered.
    game.Tap("CardsTab");

    MainView::OpenTabView(HomeTabType::Gift);
    game.Wait(0.5);
    // Opened as a form over the Gift tab, it starts at the store page and has a close button,
    // unlike the tab.
    game.Open(UIFormId::ShopView);
    game.Wait(0.5);
    EXPECT_TRUE(game.Find("Product1"));
    game.Press("OnCloseBtnClick");
    EXPECT_FALSE(game.IsOpen(UIFormId::ShopView));
}

TEST_F(Shopping, BoostersAreBoughtForGoldAndADiscountSellsOutUntilMidnight) {
    OpenShopTab();
    game.Tap("Deal1/Buy");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Not enough gold"));

    GameEntry::Currency->Add(1000);
    for (int bought = 0; bought < 2; ++bought) {
        game.Tap("Deal1/Buy");
        // The reward is confirmed before the next tap, so that its dialog is not in the way.
        game.ConfirmReward();
    }
    EXPECT_EQ(game.TextOf("Deal1/_txtDaily"), "Daily: 0/2");
    game.Tap("Deal1/Buy");
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Sold out. Back in "));
    // A day later the limit starts over, and the open page must show it without being opened
    // again.
    GameEntry::Time->AddGmMockDays(1);
    game.Step(2);
    EXPECT_EQ(game.TextOf("Deal1/_txtDaily"), "Daily: 2/2");

    const auto magic = [] { return GameEntry::PropItem->GetPropItemData(PropItemType::Magic).itemCount; };
    // Measured after the deals, so that their prices and contents do not matter here.
    const int gold = game.Gold(), owned = magic();
    game.ScrollTo(UIFormId::ShopView, "Booster3");
    game.Tap("Booster3/Buy");
    EXPECT_EQ(game.Gold(), gold - 70);
    EXPECT_EQ(magic(), owned + 2);
}

TEST_F(Shopping, FreeGoldRisesToItsCapAndStartsOverTheNextDay) {
    OpenShopTab();
    game.ScrollTo(UIFormId::ShopView, "FreeGold");
    for (int claim = 0; claim < 20; ++claim) {
        game.Press("OnGetClick");
        game.ConfirmReward();
    }
    // The claims pay 10, 11 and so on up to 19, which makes 145, and the remaining ten pay the cap
    // of 20 each.
    EXPECT_EQ(game.Gold(), 145 + 10 * 20);
    EXPECT_FALSE(game.CanPress("OnGetClick"));
    const std::string countdown = game.TextOf("_disbButton/Text");
    game.Wait(2);
    // The countdowns are compared as text, which orders them like times while their width stays
    // the same.
    EXPECT_LT(game.TextOf("_disbButton/Text"), countdown);

    game.Restart(Driver::Ending::Quit, StoreGame::Day);
    ShowShortage({CurrencyType::Gold, 5000});
    EXPECT_EQ(game.TextOf("FreeGold/_txtGold"), "+10");
}

TEST_F(Shopping, ATicketStandsInForTheVideoOfFreeGoldAndCountsAsAClaim) {
    GameEntry::Reward->AddNoAdsTicketCount(1);
    ShowShortage({CurrencyType::Gold, 5000});
    game.Press("OnGetClick");
    game.Wait(1);
    game.Press("OnUseTicketClick");
    game.ConfirmReward();

    EXPECT_EQ(game.Gold(), 10);
    EXPECT_EQ(GameEntry::Reward->NoAdsTicketCount(), 0);
    // The ticket's claim moved the amount up by one, as a video's would.
    EXPECT_EQ(game.TextOf("FreeGold/_txtGold"), "+11");
}

TEST_F(Shopping, ThePlainFreeCellPaysAFixedAmountAndACellWithNoProductIgnoresTaps) {
    Node& free = Layouts::Instantiate("ShopGoldFreeItem", game.Root());
    free.SetCanvas(Canvas{SortingLayer::Foreground});
    game.Step();
    game.Press("OnClick");
    game.Wait(1);
    EXPECT_EQ(game.Gold(), 10);
    // Both cells answer to the same action, so the first has to go before the second is pressed.
    free.Destroy();

    Node& empty = Layouts::Instantiate("ShopGoldItem", game.Root());
    empty.SetCanvas(Canvas{SortingLayer::Foreground});
    // Set up with no product, so the tap must not create an order.
    empty.Get<ShopItem>().Init();
    game.Step();
    game.Press("OnClick");
    EXPECT_TRUE(GameEntry::IAP->Orders().All().empty());
}

TEST_F(Shopping, NewCouponsAreShownOnceAndFlyToTheShop) {
    game.GiveCoupon(2, 1);
    game.GiveCoupon(3, 1);
    GameEntry::Coupon->OpenGainCouponView(false);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("200%") && game.Shows("300%"));
    // The coupons have been shown, so a second check finds nothing new to open.
    EXPECT_FALSE(GameEntry::Coupon->CheckOpenGainCouponView());

    // The node is held before the confirmation, so that its flight can be followed.
    const Ref<Node> coupon = game.Get("Sale").node;
    game.Press("OnConfirmClick");
    // The view closes within the next 0.2 seconds, so the coupon is measured just before it lands.
    game.Wait(0.85);
    EXPECT_LT(glm::distance(coupon->WorldPosition(), MainView::GetButtonPos(HomeTabType::Shop)), 30);
    game.Wait(0.2);
    EXPECT_FALSE(game.IsOpen(UIFormId::CouponGainView));
}

TEST_F(Shopping, AShortageLeadsToAnOfferAndClosesOnceThereIsEnough) {
    ShowShortage({CurrencyType::Gem, 20});
    EXPECT_EQ(game.TextOf("GemProduct/_txtGold"), "+28");
    // The pack brings 5 of the 20 gems needed, so the dialog stays. The next product adds 28, and
    // 33 are enough to close it.
    Order("NovicePack/Buy");
    game.ConfirmReward();
    EXPECT_TRUE(game.Shows("Travel Trunk")) << "Five gems are too few, and a bundle takes the pack's place.";

    Order("GemProduct/Buy");
    EXPECT_EQ(game.Gems(), 33);
    EXPECT_FALSE(game.IsOpen(UIFormId::CurrencyShortageView));

    game.Open(UIFormId::CurrencyShortageView);
    game.Step(2);
    EXPECT_FALSE(game.IsOpen(UIFormId::CurrencyShortageView)) << "It was given nothing to be short of.";
}

TEST_F(Shopping, ThePopUpShopStartsAtTheGemsPausesTheMatchAndSellsAtSpeedZero) {
    // With the game's speed at zero, the dialogs and the purchase still have to run.
    GameEntry::Base->SetGameSpeed(0);
    ShowShortage({CurrencyType::Gold, 5000});
    game.Press("OnOpenShopBtnClick");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(UIFormId::CurrencyShortageView));
    EXPECT_TRUE(GameEntry::Gaming->IsGamePause());
    // Tappable without scrolling, which shows that the page starts at the gems.
    EXPECT_TRUE(game.Get("Product30/Buy").tappable);

    Order("Product29/Buy");
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), 9000);
    game.Press("OnCloseClick");
    EXPECT_FALSE(GameEntry::Gaming->IsGamePause());
}

TEST_F(Shopping, MissingKeysAreBoughtThroughASecondShortageAndThenTheDrawGoesOn) {
    GameEntry::Currency->Add(CurrencyType::SilverKey, 4);
    Object chest;
    int draws = 0;
    // Holds the address of chest and a callback that counts into draws, so both are declared
    // before the dialog is opened.
    ShowShortage({CurrencyType::SilverKey, 10, {&chest, [&] { ++draws; }}});
    // Ten keys are needed and four owned, so six are missing, at 100 gold each.
    EXPECT_EQ(game.TextOf("BuyKeys"), "600");
    EXPECT_EQ(game.TextOf("_txtBuyKeyTypetxt"), "+6");

    game.Press("OnBuyKeyBtnClick");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Not enough gold"));
    Order("NovicePack/Buy");
    game.ConfirmReward();

    game.Press("OnBuyKeyBtnClick");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(UIFormId::CurrencyShortageView));
    // The keys are paid for, but the draw waits until their reward has been confirmed.
    EXPECT_EQ(draws, 0);
    game.ConfirmReward();
    EXPECT_EQ(draws, 1);
    // The novice pack's 1000 less the 600 for the keys. The ten keys remain because this callback
    // counts the draw without spending them.
    EXPECT_EQ(game.Gold(), 400);
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::SilverKey), 10);
}

}  // namespace
}  // namespace keepsake
