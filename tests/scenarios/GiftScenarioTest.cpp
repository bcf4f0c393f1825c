/*
 * Drives the gift collection through its own screens: upgrading one gift or a batch, the guide on
 * the first visit, locked gifts that lead to their sources, and scrolling the grid. GiftGame
 * starts with a chosen amount of gold and wraps the steps that most tests share, such as opening
 * the tab and tapping a gift. The tests compare gold, gift values and upgrade marks with what the
 * screen shows, which may lag behind while hearts are flying. Chosen amounts of gold make each
 * purchase affordable or not at a known step.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/data/enums/UIFormId.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/gifts/collection/GiftItem.h"
#include "game/girls/gifts/collection/GiftView.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "runtime/ui/UIForm.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using enum UIFormId;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char GuideDone[] = "GiftFirstItemGuideCompletedKey";
const Color GreyText = Color::FromRgb(0xC8C8C8);

/// The eight starting gifts are worth 50 (six of them) and 60. Gift 1's first grade costs 4, 5, 6 and 11.
class GiftGame : public TestGame {
public:
    explicit GiftGame(int gold, std::vector<GameSetup::Setting> settings = {})
        : TestGame({.settings = WithGold(gold, std::move(settings))}) {}

    static int Gold() { return GameEntry::Currency->Get(CurrencyType::Gold); }
    static int ValueOf(int giftId) { return GameEntry::Gift->GetGiftValue(giftId); }
    static std::string TotalValue() { return std::to_string(GameEntry::Gift->GetAllGiftValue()); }

    // The extra 0.4 seconds give the form time to settle before a test taps on it.
    void Await(UIFormId form) {
        Until(form);
        Wait(0.4);
    }
    void OpenTab() {
        Tap("TabGift");
        Await(GiftView);
    }
    void OpenBatch() {
        Press("OnBatchUpgradeBtnClick");
        Await(GiftBatchUpgradeView);
    }

    // GiftView must be open. The list is looked up again on each call.
    RecyclingList& Grid() const { return *Form(GiftView).GetNode().FindInChildren<RecyclingList>(); }
    // The grid builds cells only for what is in view, so it first jumps to the gift's index and
    // takes a step. The cell is then matched by node to find where it is on screen, and tapped
    // there. The index follows the order of ListOf, which must therefore be the order that the
    // grid shows.
    void TapGift(int giftId) {
        const auto gifts = GiftItemData::ListOf(*GameEntry::Gift);
        const int index = static_cast<int>(std::ranges::find(gifts, giftId, &GiftItemData::Id) - gifts.begin());
        Grid().JumpTo(index);
        Step();
        const Node* cell = Grid().ShownItem(index);
        for (const NodeInfo& info : Nodes(GiftView))
            if (info.node.Get() == cell) Tap(info.center);
        Wait(0.4);
    }
    // Keeps every shown node that matches, across all open forms, for names that occur many times,
    // such as a box in each row.
    std::vector<NodeInfo> All(std::string_view names) const {
        std::vector<NodeInfo> found = Nodes();
        std::erase_if(found, [&](const NodeInfo& info) { return !info.IsNamed(names); });
        return found;
    }
    std::vector<int> MarkedGifts() const {
        std::vector<int> ids;
        // A mark doesn't know its gift, so the id comes from the GiftItem above it. Sorting frees
        // the tests from the order on screen.
        for (const NodeInfo& mark : All("_upgradeMark")) ids.push_back(mark.node->FindInParents<GiftItem>()->GiftId());
        std::ranges::sort(ids);
        return ids;
    }

private:
    // Gold goes in as a saved setting, so the game already starts with it and no gain is reported
    // or animated.
    static std::vector<GameSetup::Setting> WithGold(int gold, std::vector<GameSetup::Setting> settings) {
        settings.push_back({"Currency_1", gold});
        return settings;
    }
};

TEST(TabForms, CloseToTheHomeTabOrToTheTabBeneath) {
    GiftGame game(0);
    for (const auto& [tab, form] : {std::pair(HomeTabType::Gift, GiftView), std::pair(HomeTabType::Photo, AlbumView),
                                    std::pair(HomeTabType::Vip, MonthlyCardView)}) {
        // Each form is tried both as the tab itself and opened over the shop. Closing must lead to
        // the home form in the first case and back to the shop in the second.
        for (const HomeTabType beneath : {tab, HomeTabType::Shop}) {
            MainView::OpenTabView(beneath);
            game.Wait(0.4);
            if (beneath != tab) game.Open(form);
            game.Await(form);
            game.Press("OnCloseBtnClick");
            game.Step(2);
            EXPECT_FALSE(game.IsOpen(form));
            EXPECT_TRUE(game.IsOpen(beneath == tab ? HomeView : ShopView));
        }
    }
}

TEST(GiftScreens, OneGiftIsUpgradedIntoItsNextGradeUntilTheGoldRunsOut) {
    GiftGame game(30);
    game.OpenTab();
    game.TapGift(1);
    const std::string totalBefore = game.TotalValue();
    // Remembered to check later that the button keeps its place when the panel changes for the
    // next grade, so that a player can go on tapping.
    const Vec2 button = game.Get("Panel/Upgrade").center;

    game.Press("OnClickUpgrade");
    game.Wait(0.5);
    EXPECT_EQ(game.Gold(), 26);
    EXPECT_EQ(game.TextOf("_txtProgress"), "2/4");
    EXPECT_THAT(game.TakeReports("gold_cost"), ElementsAre(HasSubstr("4")));
    EXPECT_EQ(game.All("Hearts/Heart").size(), 5u);
    EXPECT_EQ(game.TextOf("MoneyBar/Amount"), totalBefore) << "the hearts have not landed yet";

    EXPECT_EQ(game.TextOf("SuperUpgrade/Text"), "X2");
    // Two steps at once cost 5 + 6 = 11, which takes the gold from 26 to 15. The two seconds let
    // the hearts land, so the amount shown agrees with the real total again.
    game.Press("OnClickSuperUpgrade");
    game.Wait(2);
    EXPECT_EQ(game.Gold(), 15);
    EXPECT_EQ(game.TextOf("MoneyBar/Amount"), game.TotalValue());
    EXPECT_FALSE(game.CanPress("OnClickSuperUpgrade"));
    EXPECT_TRUE(game.Find("_next/_icon"));
    EXPECT_EQ(game.Get("Panel/Upgrade").center, button);

    // The last step costs 11 and leaves 4 gold, too little for the first step of the next grade,
    // where the shortage form opens.
    game.Press("OnClickUpgrade");
    game.Wait(0.2);
    // The reference is read again after the form has been closed and opened for another gift, so
    // it relies on the form keeping its nodes between visits.
    const Node& effect = *game.Form(GiftUpgradeView).GetNode().FindChild("Panel/Showcase/Grade1");
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(game.TextOf("_txtCurValue"), "80");

    game.Press("OnClickUpgrade");
    game.Await(CurrencyShortageView);
    EXPECT_EQ(game.Gold(), 4);
    game.Back();
    // Marks wait until the upgrade form is closed, when the player can see them on the grid.
    EXPECT_THAT(game.MarkedGifts(), ElementsAre());
    game.Press("OnClickClose");
    EXPECT_THAT(game.MarkedGifts(), ElementsAre(1));

    // It was closed in the midst of hearts and fireworks.
    game.TapGift(2);
    EXPECT_FALSE(effect.ActiveSelf() || game.Find("Hearts/Heart"));
    EXPECT_EQ(game.TextOf("MoneyBar/Amount"), game.TotalValue());
    game.Restart();
    EXPECT_EQ(game.ValueOf(1), 80);
}

TEST(GiftScreens, NoGoldIsTakenForNothing) {
    // Gift 2 starts at its highest grade, with nothing more to buy. Gift 1 serves as the contrast,
    // so grey text is shown to come from the grade and not from the layout.
    GiftGame game(500, {{"GiftUnlockGradeKey_2", 5}});
    game.OpenTab();
    const auto colourOf = [&](std::string_view text) { return game.Get(text).node->Get<Label>().GetColor(); };
    game.TapGift(2);
    EXPECT_EQ(game.TextOf("_txtCost"), "MAX");
    for (const char* text : {"_txtNextValue", "_txtPower"}) EXPECT_EQ(colourOf(text), GreyText) << text;
    game.Tap("Panel/Upgrade");
    EXPECT_EQ(game.Gold(), 500);
    game.Back();

    game.TapGift(1);
    for (const char* text : {"_txtNextValue", "_txtPower"}) EXPECT_NE(colourOf(text), GreyText) << text;
    Button& super = game.Get("SuperUpgrade").node->Get<Button>();
    // From a fresh gift the button buys the three steps before the last: 4 + 5 + 6 = 15, hence
    // 485. The second click in the same frame must not go on to charge the fourth step, which
    // would leave 474.
    super.Click();
    super.Click();
    EXPECT_EQ(game.Gold(), 485) << "two taps in one frame";
}

TEST(GiftScreens, ABatchUpgradesOnlyWhatIsSelected) {
    // A first step costs 4, so 12 gold pays for three gifts, and these are selected when the form
    // opens.
    GiftGame game(12);
    game.OpenTab();
    game.OpenBatch();
    EXPECT_EQ(game.TextOf("_txtSelected"), "Selected 3/3");
    // With everything selected this button clears the selection; pressed again further down, it
    // selects all once more.
    game.Press("OnAllBtnClick");
    game.Press("OnUpgradeBtnClick");
    ASSERT_TRUE(game.IsOpen(GiftBatchUpgradeView)) << "nothing was selected";

    game.Press("OnAllBtnClick");
    // Takes the second row, gift 2, out again. Two gifts at 4 each make 8 and leave 4 gold, and
    // the marks later appear on gifts 1 and 3 alone.
    game.Tap(game.All("Row/Box").at(1).center);
    EXPECT_EQ(game.TextOf("_txtTotalCost"), "8");
    const std::string promised = game.TextOf("_txtNextTotal");
    game.Press("OnUpgradeBtnClick");
    game.Wait(0.2);
    EXPECT_FALSE(game.IsOpen(GiftBatchUpgradeView));
    EXPECT_EQ(game.Gold(), 4);
    EXPECT_EQ(game.TextOf("MoneyBar/Amount"), promised);
    EXPECT_THAT(game.MarkedGifts(), ElementsAre(1, 3));
    // The marks are short-lived and have gone after another second.
    game.Wait(1);
    EXPECT_THAT(game.MarkedGifts(), ElementsAre());

    game.OpenBatch();
    EXPECT_EQ(game.All("Row/Box").size(), 1u);
    // Gift 2 is upgraded while the form is open, so the form's offer is out of date. The press
    // must be refused with a message and take no gold.
    GameEntry::Gift->UpgradeGift(2, 0);
    game.Press("OnUpgradeBtnClick");
    game.Wait(0.4);
    EXPECT_TRUE(game.Shows("Gift status has changed"));
    EXPECT_EQ(game.Gold(), 4);
}

TEST(GiftScreens, ABatchWithoutGoldIsAPreview) {
    GiftGame game(0);
    game.OpenTab();
    game.OpenBatch();
    // Without gold all eight gifts are listed but none is selected. Choosing one and pressing the
    // button leads to the shortage form, with the batch form still open beneath and the gift's
    // value unchanged.
    EXPECT_EQ(game.TextOf("_txtSelected"), "Selected 0/8");
    game.Tap(game.All("Row/Box").at(0).center);
    game.Press("OnUpgradeBtnClick");
    game.Await(CurrencyShortageView);
    EXPECT_TRUE(game.IsOpen(GiftBatchUpgradeView));
    EXPECT_EQ(game.ValueOf(1), 50);
}

TEST(GiftScreens, TheFirstVisitLeadsThroughABatchUpgrade) {
    GiftGame game(12, {{GuideDone, false}});
    // The tab is opened under the loading screen, and the guide has to hold back until that is
    // gone; otherwise its first step would play unseen.
    LoadingView::OpenView();
    MainView::OpenTabView(HomeTabType::Gift);
    game.Await(GiftView);
    EXPECT_FALSE(game.IsOpen(GiftUpgradeGuideView)) << "under the loading screen";
    game.Await(GiftUpgradeGuideView);
    // The tap and the back key come as soon as the guide appears, and the press that leads on to
    // its next step follows 1.5 seconds later.
    game.Tap("_btnClose");
    game.Back();
    game.Wait(1.5);
    game.Press("OnCloseBtnClick");

    game.Await(CommonGuideView);
    // While the guide points at one button, others on the same forms are blocked, here the down
    // button and the one for selecting all.
    EXPECT_FALSE(game.CanPress("OnDownBtnClick"));
    game.OpenBatch();
    EXPECT_FALSE(game.CanPress("OnAllBtnClick"));
    EXPECT_NEAR(game.Get("_guideFinger").node->WorldPosition().y, game.Get("Panel/Upgrade").node->WorldPosition().y, 1);
    game.Press("OnUpgradeBtnClick");
    // All 12 gold goes on three first steps of 4 each.
    EXPECT_EQ(game.Gold(), 0);
    EXPECT_FALSE(game.IsOpen(CommonGuideView));

    game.Restart();
    game.OpenTab();
    EXPECT_FALSE(game.IsOpen(GiftUpgradeGuideView));
}

TEST(GiftScreens, LeavingTheTabEndsItsGuide) {
    for (const UIFormId step : {GiftUpgradeGuideView, CommonGuideView}) {
        GiftGame game(12, {{GuideDone, false}});
        game.OpenTab();
        game.Wait(1.5);
        // The second step of the guide is reached by closing the first, so each round begins with
        // a fresh game.
        if (step == CommonGuideView) game.Press("OnCloseBtnClick");
        game.Await(step);
        MainView::OpenTabView(HomeTabType::Shop);
        game.Wait(1);
        EXPECT_FALSE(game.IsOpen(GiftUpgradeGuideView) || game.IsOpen(CommonGuideView));
    }
}

TEST(GiftScreens, ALockedGiftLeadsToItsSource) {
    GiftGame game(0);
    game.OpenTab();
    // The forms open with the tab alone. A gift with nowhere to lead must leave this list as it
    // is.
    const std::vector<int> tabAlone = game.Forms();
    for (const auto& [giftId, form] :
         {std::pair{15, SigninView}, {25, NoviceGiftView}, {20, MonthlyCardDialogView}, {27, DailyPackView}}) {
        game.TapGift(giftId);
        EXPECT_TRUE(game.IsOpen(form)) << giftId;
        game.Back();
    }
    // By level, in a later chain, in a pack that is not on offer, and in a pushed one.
    for (const int giftId : {9, 34, 31, 36}) {
        game.TapGift(giftId);
        EXPECT_EQ(game.Forms(), tabAlone) << giftId;
    }
    // Comes last because it leaves the gift tab, which TapGift needs.
    game.TapGift(10);
    EXPECT_TRUE(MainView::IsOnTab(HomeTabType::Shop));
}

TEST(GiftScreens, TheGridPutsOwnGiftsFirstAndStepsDownToItsEnd) {
    GiftGame game(0);
    game.OpenTab();
    // Eight gifts are owned at the start, at indices 0 to 7. The newly unlocked 18 goes to index
    // 8, ahead of gift 9, which is still locked.
    GameEntry::Gift->UnlockGift(18, 0, 0, "0");
    game.Step(2);
    EXPECT_EQ(game.Grid().ShownItem<GiftItem>(8)->GiftId(), 18);
    EXPECT_EQ(game.Grid().ShownItem<GiftItem>(9)->GiftId(), 9);

    ScrollView& scroll = game.Grid().Scroll();
    // One press moves by a cell's height plus the gap below it, so the offset after two presses is
    // exactly twice this.
    const float rowHeight = game.Grid().ItemSize().y + game.Grid().Spacing().y;
    for (int row = 1; row <= 2; ++row) {
        game.Press("OnDownBtnClick");
        EXPECT_FLOAT_EQ(scroll.Offset().y, static_cast<float>(row) * rowHeight);
    }
    // More presses than there are rows left, to show that the list stops at its end, where the
    // normalized position is 0.
    for (int i = 0; i < 10; ++i) game.Press("OnDownBtnClick");
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.001);

    game.Tap("TabShop");
    game.Await(ShopView);
    game.OpenTab();
    EXPECT_FLOAT_EQ(scroll.Offset().y, 0);
}

TEST(GiftScreens, TheDownButtonStepsByRowsOfTheFirstRowAndStaysWithinTheGrid) {
    struct Case {
        float offset, rowHeight;
        int count, cellsPerRow, row;
    };
    // Offset, row height, cells, cells in the first row, row moved to.
    for (const auto& [offset, rowHeight, count, cellsPerRow, row] : {
             Case{0, 200, 40, 4, 1},       // four cells a step: one row of four
             Case{199.5f, 200, 40, 4, 2},  // a row all but at the top counts as there
             Case{1780, 200, 40, 4, 9},    // the last page stays in view
             Case{0, 200, 40, 3, 2},       // four cells in rows of three take two rows
             Case{0, 0, 40, 4, 0},         // no height to count rows by
             Case{0, -5, 40, 4, 0},
             Case{0, 200, 1, 4, 0},  // a lone cell is a row of its own
             Case{0, 200, 0, 0, 0},
         })
        EXPECT_EQ(GiftView::DownButtonRow(offset, rowHeight, count, cellsPerRow), row)
            << offset << " " << rowHeight << " " << count << " " << cellsPerRow;
}

}  // namespace
}  // namespace keepsake
