/*
 * Switches tabs on the main bar and checks, by form id, which forms are open afterwards. A switch
 * closes the previous tab's form and leaves 1017 in place throughout. It takes effect at the next
 * step, so several switches in a frame come down to the last.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BlankTab : GameUIForm {};
KEEPSAKE_SCRIPT(BlankTab);

/// With blank forms in the tabs, so that none of their pop-ups and guides gets between the finger and the bar.
struct TabBar : testing::Test {
    // The layouts must be replaced before the game starts and opens the first of them. That is why
    // `game` is created with start = false and started here.
    TabBar() {
        for (const char* name : {"ShopView", "GiftView", "HomeView", "AlbumView", "MonthlyCardView", "DetailView"})
            Layouts::Define(name, "<BlankTab/>");
        game.AwaitStart();
    }

    std::string SelectedTab() const { return game.Get("_objSelect").path; }

    TestGame game{{.start = false}};
};

TEST_F(TabBar, EachTabOpensItsFormAndClosesTheRest) {
    EXPECT_THAT(game.Forms(), ElementsAre(1001, 1017));
    // TabPhoto comes twice, as tapping the tab already selected must neither close its form nor
    // open a second one.
    for (const auto& [tab, form] : {std::pair{"TabShop", 1002},
                                    {"TabGift", 1049},
                                    {"TabPhoto", 1013},
                                    {"TabPhoto", 1013},
                                    {"TabVip", 1076},
                                    {"TabHome", 1001}}) {
        // A form lying over the tab has to go too when a tab is tapped.
        game.Open(UIFormId::DetailView);
        game.Tap(tab);
        game.Step();
        EXPECT_THAT(game.Forms(), ElementsAre(form, 1017));
        EXPECT_THAT(SelectedTab(), HasSubstr(tab));
    }
}

TEST_F(TabBar, OfTwoSwitchesInOneFrameOnlyTheLastOpens) {
    MainView::OpenTabView(HomeTabType::Shop);
    MainView::OpenTabView(HomeTabType::Photo);
    game.Step();
    EXPECT_THAT(game.Forms(), ElementsAre(1013, 1017));

    // With `false` the tab is marked as selected and the old form closes, but no new one opens.
    MainView::OpenTabView(HomeTabType::Gift, false);
    game.Step();
    EXPECT_THAT(game.Forms(), ElementsAre(1017));
    EXPECT_THAT(SelectedTab(), HasSubstr("TabGift"));
}

TEST_F(TabBar, SlidesAwayAndIsBackWhenTheFormReopens) {
    const Vec2 shown = MainView::GetButtonPos(HomeTabType::Shop);
    MainView::SetBottomBtnShowState(false, 0.2f);
    game.Wait(0.3);
    EXPECT_FALSE(game.CanPress("OnButtonClick"));

    // Closed while slid away. The reopened bar must stand at its shown place and not where the old
    // one was left.
    UIExtension::CloseUIForm(UIFormId::MainView);
    EXPECT_EQ(MainView::GetButtonPos(HomeTabType::Shop), Vec2(0));
    MainView::SetBottomBtnShowState(true, 0.2f);  // With no bar to move, it does nothing.
    UIExtension::OpenUIForm(UIFormId::MainView, MainViewData{HomeTabType::Gift});
    game.Until(UIFormId::GiftView);
    EXPECT_EQ(MainView::GetButtonPos(HomeTabType::Shop), shown);
}

}  // namespace
}  // namespace keepsake
