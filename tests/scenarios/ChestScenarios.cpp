/*
 * Draws from the bronze, silver and gold chests on the shop's prize page and checks keys, bonus
 * progress, unlocked gifts and the reward forms. The fixture opens that page before each test, and
 * the tests set keys and progress first so that a draw crosses the bonus mark of ten. What was
 * paid for has to survive a show that is cut short, whether by the back key or by a restart.
 */
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/main/MainView.h"
#include "game/store/shop/ShopView.h"
#include "tests/game/store/StoreGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

class Chests : public testing::Test {
protected:
    Chests() {
        MainView::OpenShopViewByIndex(ShopView::PrizeIndex);
        game.Until(UIFormId::ShopView);
        game.Wait(0.5);
    }

    static int Keys(CurrencyType key) { return GameEntry::Currency->Get(key); }

    StoreGame game;
};

TEST_F(Chests, TenDrawsKeepTheGuaranteeAndAreFollowedByTheBonus) {
    // Progress starts at 7, so ten draws bring it to 17: one bonus at 10, with 7 carried over, as
    // the last check of the test reads.
    game.Settings().SetInt("PrizeAccumulateRewardProgress_2", 7);
    GameEntry::Currency->Add(CurrencyType::SilverKey, 21);
    game.Step(2);
    EXPECT_EQ(game.TextOf("Silver/Ten/Price/_tenTxt"), "21/10");

    // The place is read before the first tap, because the second tap is aimed at the same spot
    // whatever has opened there by then. Only one batch may be paid for: 21 - 10 = 11 keys.
    const Vec2 button = game.Get("Silver/Ten").center;
    game.Tap(button);
    game.Tap(button);
    game.Back();
    EXPECT_FALSE(game.IsOpen(UIFormId::PrizeOpenView)) << "the back key ends the show at once";
    game.Wait(2.5);
    EXPECT_EQ(Keys(CurrencyType::SilverKey), 11);
    EXPECT_TRUE(game.IsOpen(UIFormId::CommonRewardView)) << "what the keys paid for is shown all the same";

    game.ConfirmReward();
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(16));
    EXPECT_EQ(game.TakeReports("box_click").size(), 10u);
    // Gold is read while the bonus is on show. Confirming must not change it, since the bonus was
    // credited together with the draws.
    const int gold = game.Gold();
    game.ConfirmReward();
    EXPECT_EQ(game.Gold(), gold) << "The bonus came with the draws.";
    EXPECT_FALSE(game.IsOpen(UIFormId::CommonRewardView));
    EXPECT_EQ(game.TextOf("Silver/Bonus/_txtAccumulateProgress"), "7/10");
}

TEST_F(Chests, TheFreeDrawIsFollowedByAKeyForAVideoAndTheTenthDrawEarnsTheBonus) {
    // The free draw makes this 9 and the draw by video 10, so the bonus is earned and progress
    // returns to 0.
    game.Settings().SetInt("PrizeAccumulateRewardProgress_1", 8);
    EXPECT_TRUE(game.Find("_imgPrizeRedTips"));
    game.Press("OnFreeDrawBtnClick");
    game.ConfirmReward();
    EXPECT_FALSE(game.IsOpen(UIFormId::CommonRewardView));
    EXPECT_FALSE(game.Find("_objFree/Free") || game.Find("_imgPrizeRedTips"));
    EXPECT_EQ(game.TextOf("Bronze/One/Price/_oneTxt"), "0/1");

    // With the free draw gone and no key left, the same button leads to the offer of a key for a
    // video.
    game.Press("OnFreeDrawBtnClick");
    game.Wait(1);
    game.Press("OnWatchAdGetKeyBtnClick");
    game.Wait(1);
    if (game.CanPress("OnWatchAdClick")) game.Press("OnWatchAdClick");  // The free draw may have given a ticket.
    game.ConfirmReward();
    EXPECT_TRUE(game.IsOpen(UIFormId::PrizeOpenView));
    // The key from the video is spent on a draw straight away and does not stay in the balance.
    EXPECT_EQ(Keys(CurrencyType::BronzeKey), 0);
    game.ConfirmReward();
    game.ConfirmReward();
    EXPECT_EQ(game.TextOf("Bronze/Bonus/_txtAccumulateProgress"), "0/10");
}

TEST_F(Chests, QuittingDuringTheShowStillGivesWhatTheKeysPaidFor) {
    GameEntry::Currency->Add(CurrencyType::GoldKey, 10);
    game.Tap("Gold/Ten");
    game.Wait(1);
    // The restart comes in the middle of the show, so keys, draw count and gifts must have been
    // saved before it began.
    game.Restart();
    EXPECT_EQ(Keys(CurrencyType::GoldKey), 0);
    EXPECT_EQ(game.Settings().GetInt("PrizeDrawCount_3"), 10);
    EXPECT_TRUE(GameEntry::Gift->GetGiftIsUnLock(24));
}

TEST_F(Chests, TheRulesListEachChestsChances) {
    // Collects each text on the rules form that ends in a percent sign, in node order, and closes
    // the form so that the next chest can be tapped. Both expected lists add up to 100.
    const auto chancesOf = [&](const std::string& cell) {
        game.Tap(cell + "/Help");
        game.Wait(0.5);
        std::vector<std::string> chances;
        for (const NodeInfo& node : game.Nodes(UIFormId::PrizeRuleView))
            if (node.text.ends_with('%')) chances.push_back(node.text);
        game.Press("OnCloseBtnClick");
        return chances;
    };
    EXPECT_THAT(chancesOf("Silver"), ElementsAre("60%", "10%", "10%", "9%", "8%", "3%"));
    EXPECT_THAT(chancesOf("Bronze"), ElementsAre("70%", "20%", "5%", "5%"));
}

}  // namespace
}  // namespace keepsake
