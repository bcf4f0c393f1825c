/*
 * Opens, closes and covers forms in a running game and checks their depth, the back key, language,
 * preloading and notices. The Forms fixture turns two table rows over to a plain layout, so that
 * the tests depend on the form system and not on a real form's script. Tests may edit a row
 * further, but have to do so before opening that form. Requests are answered on later steps, so a
 * form is waited for before it is used.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/CorvaneUIExtensionBase.h"
#include "framework/ui/CorvaneUILocalization.h"
#include "game/data/rows/ShellRows.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/forms/UIResourcePreloader.h"
#include "game/shell/forms/VessikBaseUIForm.h"
#include "game/shell/notices/MessageView.h"
#include "runtime/tables/DataTableComponent.h"
#include "runtime/ui/UIComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {

namespace {

class PlainTestView final : public VessikBaseUIForm {};
KEEPSAKE_SCRIPT(PlainTestView);

constexpr UIFormId First = UIFormId::PrizeRuleView, Second = UIFormId::MonthCardRuleView;

/// The game, with two rows of the form table turned over to plain test forms.
class Forms : public testing::Test {
protected:
    Forms() {
        // Gives the tests a group of their own, in front of the one the two forms normally use and
        // with room for one form at a time.
        GameEntry::UI->AddUIGroup("Third", 6);
        for (const UIFormId id : {First, Second}) {
            RowOf(id).AssetName = Format("Plain{0}", id);
            // The root canvas has order 5 and the inner one 8; the depth test finds both numbers
            // again in the last digits.
            Layouts::Define(RowOf(id).AssetName, R"(
                <Node script="PlainTestView" canvas="5">
                  <Node name="Lifted" canvas="8" active="false"/>
                  <Label name="Title" key="Lock/Quit"/>
                </Node>)");
        }
    }

    static CorvaneUIFormInfo& RowOf(UIFormId id) {
        // Returns the live row, so an assignment through it changes what the next opening reads.
        return GameEntry::DataTable->GetTable<CorvaneUIFormInfo>().Edit(static_cast<int>(id));
    }

    GameUIForm& Open(UIFormId id) {
        // Does nothing more if the form is already requested: the wait below then ends with that
        // earlier request.
        UIExtension::OpenUIForm(id);
        game.Until(id);
        return *UIExtension::GetUIForm(id);
    }

    TestGame game;
};

TEST_F(Forms, SortByDepthAndKeepTheirInnerCanvasesAbove) {
    GameUIForm& first = Open(First);
    GameUIForm& second = Open(Second);
    const Node& lifted = *second.GetNode().FindChild("Lifted");
    // The second form stands 100 above the first, plus 5 from its own canvas, and the inner canvas
    // keeps its lead of 3.
    EXPECT_EQ(second.Depth(), 20205);
    EXPECT_EQ(lifted.EffectiveCanvas().order, 20208);

    first.Close();
    // When the first form goes, the second moves down by 100 and has to take its inner canvas
    // along.
    EXPECT_EQ(second.Depth(), 20105);
    EXPECT_EQ(lifted.EffectiveCanvas().order, 20108);
}

TEST_F(Forms, TheBackKeyReachesOnlyTheLatestThatAskedForIt) {
    Open(First);
    Open(Second);
    // The message comes last and on top, yet it does not take the key, so the key goes to the
    // second form.
    MessageView::ShowMessage("Hello", false);
    game.Step();
    game.Back();
    EXPECT_TRUE(game.IsOpen(First));
    EXPECT_FALSE(game.IsOpen(Second));
    EXPECT_TRUE(game.IsOpen(UIFormId::MessageView));
    game.Back();
    EXPECT_FALSE(game.IsOpen(First));
}

TEST_F(Forms, TheBackKeyGoesToTheLatestThatAskedEvenBehindOrCovered) {
    // In this group the first form lies in front of the second, which separates the order of
    // opening from the order on screen.
    RowOf(First).UIGroupName = "Third";
    Open(First);
    Open(Second);  // Later, but behind.
    game.Back();
    EXPECT_TRUE(game.IsOpen(First));
    EXPECT_FALSE(game.IsOpen(Second)) << "the key went to the form in front";

    Open(UIFormId::LevelGiftView);  // It takes no part in the key, and covers the other.
    game.Back();
    EXPECT_TRUE(game.IsOpen(UIFormId::LevelGiftView));
    EXPECT_FALSE(game.IsOpen(First)) << "the key stopped at a form that takes no part in it";
    game.Back();
    EXPECT_TRUE(game.IsOpen(UIFormId::LevelGiftView)) << "with none left, the key does nothing";
}

TEST_F(Forms, OneAtATimeIsFreedHoweverTheFormEnds) {
    RowOf(First).UIGroupName = RowOf(Second).UIGroupName = "Third";
    // The three ways a request can end: cancelled before the form appears, closed through the
    // form, and closed by its id.
    const std::function<void(int)> endings[] = {
        [](int serialId) { UIExtension::CancelHomeUIRequest(serialId, First); },
        [&](int) { Open(First).Close(); },
        [&](int) { Open(First), UIExtension::CloseUIForm(First); },
    };
    for (const auto& end : endings) {
        const int serialId = UIExtension::OpenUIForm(First).value();
        EXPECT_FALSE(UIExtension::OpenUIForm(Second));
        end(serialId);
        // Opening the second form proves that the place is free, and closing it leaves the place
        // free for the next round.
        Open(Second).Close();
    }

    // A form that fails to load must give up its place as well, or nothing could open in the group
    // again.
    RowOf(First).AssetName = "NoSuchLayout";
    UIExtension::OpenUIForm(First);
    game.Step();
    EXPECT_EQ(game.TakeProblems().size(), 1u);
    EXPECT_TRUE(UIExtension::OpenUIForm(Second));
}

TEST_F(Forms, ClosingAtOnceDropsAWaitingClose) {
    GameUIForm& form = Open(First);
    EXPECT_FALSE(UIExtension::OpenUIForm(First));
    // The delayed close is due after half a second, and its callback fails the test if it still
    // runs.
    form.WaitClose(0.5f, [] { ADD_FAILURE(); });
    form.Close();
    Open(First);
    game.Wait(1);
    // The old reference serves for the reopened form, so a close left over from its first life
    // would hit the second one.
    EXPECT_TRUE(form.IsOpen());

    form.Close(false);
    game.Wait(1.1);
    EXPECT_FALSE(form.IsOpen());
    // The form object is used again, so whatever the slower close did to its alpha has to be
    // undone when it opens.
    EXPECT_EQ(Open(First).GetNode().Alpha(), 1);
}

TEST_F(Forms, FollowTheLanguageAlsoWhenOpenedBeforeItsDictionary) {
    auto& early = Open(First).GetNode().FindChild("Title")->Get<CorvaneUILocalization>();
    early.SetKey("UI/Lv", {7});
    // Requested just before the language changes, so it opens while the new dictionary is still on
    // its way.
    UIExtension::OpenUIForm(Second);
    GameEntry::SetLanguage(Language::Spanish);
    game.Step(10);
    // The argument 7 has to be kept with the key, because the text is built anew in the other
    // language.
    EXPECT_EQ(early.Text()->Text(), "Nv.7");
    EXPECT_EQ(game.Form(Second).GetNode().FindChild("Title")->Get<Label>().Text(), "Salir");
}

TEST_F(Forms, APreloadThatOutlastsItsBatchIsDropped) {
    UIResourcePreloader preloader;
    preloader.Preload(First);
    // The first form is still loading here. Its late arrival must not count for the new batch, and
    // asking twice for the second form counts once.
    preloader.Clear();
    preloader.Preload(Second);
    preloader.Preload(Second);
    game.Step(3);
    EXPECT_EQ(preloader.ReadyCount(), 1);
    EXPECT_EQ(preloader.PendingCount(), 0);
}

TEST(Notices, AToastGoesByItselfEvenWhileTheGameStands) {
    TestGame game;
    // At speed 0 game time does not advance, so the toast has to go by real time, between 0.9 and
    // 1.1 seconds.
    Clock::SetSpeed(0);
    MessageView::ShowMessage("Lock/Quit");
    game.Wait(0.9);
    EXPECT_TRUE(game.Shows("Quit"));
    game.Wait(0.2);
    EXPECT_FALSE(game.IsOpen(UIFormId::MessageView));
}

TEST(Notices, AnOfflineStartWaitsUntilReconnectingSucceeds) {
    TestGame game({.start = false});
    // The game is not started yet, so its very first request for the time already finds no
    // network.
    game.SetNetwork(false);
    game.Until(UIFormId::DisconnectionNetworkView);
    game.Wait(0.5);
    game.Press("OnReconnectClick");
    // The button is blocked during an attempt, and its return marks the attempt as failed.
    game.Until([&] { return game.CanPress("OnReconnectClick"); }, "the button to come back");
    EXPECT_FALSE(game.IsInMainProcedure());
    EXPECT_THAT(game.TakeProblems(), testing::Each(testing::HasSubstr("Failed to get network time")));

    game.SetNetwork(true);
    game.Press("OnReconnectClick");
    game.AwaitStart();
    EXPECT_FALSE(game.IsOpen(UIFormId::DisconnectionNetworkView));
}

TEST(Notices, TheLockScreenStaysAndOffersTheId) {
    TestGame game({.settings = {{"UserUIDKey", std::string("4711")}}});
    game.Open(UIFormId::SettingView);
    game.Open(UIFormId::ZBView);
    // One press for the lock screen and one for the settings beneath: if the first got through,
    // the second would find something to close.
    for (int press = 0; press < 2; ++press) game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen(UIFormId::ZBView));
    EXPECT_TRUE(game.Shows("userID:4711"));
    EXPECT_TRUE(game.IsOpen(UIFormId::SettingView)) << "the key went past the lock screen";
    game.Press("OnCopyIdClick");
    game.Step(2);
    EXPECT_TRUE(game.Shows("Copy Success"));
}

}  // namespace

}  // namespace keepsake
