/*
 * Runs the loading screens against the game's clock and checks when they close, what they show
 * meanwhile and which callbacks they run. LoadingView needs both its minimum time and a
 * FinishLoad(), while IAPLoadingView closes by its own timer.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "game/data/enums/UIFormId.h"
#include "game/shell/loading/LoadingView.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

TEST(LoadingView, StaysThreeSecondsAndThenCallsBackInOrder) {
    TestGame game;
    std::string calls;
    // No view is open yet, so this callback is discarded; `calls` must end as "ab".
    LoadingView::FinishLoad({&game.Root(), [&] { calls += "dropped"; }});
    LoadingView::OpenView();
    game.Wait(1);
    LoadingView::FinishLoad({&game.Root(), [&] { calls += 'a'; }});
    LoadingView::FinishLoad({&game.Root(), [&] { calls += 'b'; }});
    // 1 + 1.9 = 2.9 seconds is still short of three; the next 0.2 passes it.
    game.Wait(1.9);
    EXPECT_TRUE(LoadingView::IsLoadingViewActive());
    EXPECT_FALSE(game.CanPress("OnButtonClick"));
    game.Wait(0.2);
    EXPECT_FALSE(LoadingView::IsLoadingViewActive());
    EXPECT_EQ(calls, "ab");
}

TEST(LoadingView, WaitsAtNinetyPercentWithOneTipAndRunningDots) {
    TestGame game;
    LoadingView::OpenView();
    const std::string tip = game.TextOf("_tipsText");
    EXPECT_THAT(tip, testing::Not(testing::StartsWith("UI/")));
    // FinishLoad() is never called, so the progress stays at 90%.
    game.Wait(4.1);
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(game.TextOf("_loadingTxt"), text);
        game.Step(20);
    }
    EXPECT_EQ(game.TextOf("_progessText"), "90%");
    EXPECT_EQ(game.TextOf("_tipsText"), tip);
}

TEST(LoadingView, ShowsTheLastPictureGainedOrElseTheTitle) {
    for (const auto& [lastPicture, isShown] : {std::pair{0, false}, {1012, true}, {987654, false}}) {
        TestGame game({.settings = {{"GirlsLastPictureIDKey", lastPicture}}, .start = false});
        game.Wait(1);
        EXPECT_EQ(game.Find("_imgGirl").has_value(), isShown) << lastPicture;
        EXPECT_EQ(game.Find("Snapshot1/Image").has_value(), !isShown) << lastPicture;
    }
}

TEST(IAPLoadingView, ClosesByItselfFiveRealSecondsAfterItsLatestOpening) {
    TestGame game;
    game.Open(UIFormId::IAPLoadingView);
    game.Wait(3);
    game.Tap("Return");
    EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView));

    // At speed 0 game time stands still, yet the form closes. Had the first opening's timer
    // survived, it would fire after 5 - 3 = 2 seconds.
    Clock::SetSpeed(0);
    game.Open(UIFormId::IAPLoadingView);
    game.Wait(4.9);
    EXPECT_TRUE(game.IsOpen(UIFormId::IAPLoadingView));
    game.Wait(0.2);
    EXPECT_FALSE(game.IsOpen(UIFormId::IAPLoadingView));
}

}  // namespace
}  // namespace keepsake
