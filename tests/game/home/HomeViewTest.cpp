/*
 * Plays the home screen by swipes, taps and waits: the carousel of girls, the picture or video on
 * a card, the start button, the tab of girls, the entry buttons and the first-run guide. The girl
 * on the card, HomeView::HomeShowGirlID and the level that starts have to agree. The guide's tests
 * begin with IsHomeGuideDone saved as false and follow two hints, first the swipe and then the
 * tab, until the flag is set. Some card tests skip the carousel and call HomeGirlPicture::Show
 * themselves.
 */
#include <gtest/gtest.h>

#include "engine/media/VideoPlayer.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/data/enums/UIFormId.h"
#include "game/data/rows/StoryRows.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/HomeView.h"
#include "game/shell/home/girls/HomeGirlData.h"
#include "game/shell/home/girls/HomeGirlPicture.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/notices/MessageView.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/home/HomeGame.h"

namespace keepsake {

namespace {

// Goes from the picture's edge up to its parent and searches the children from there. The card
// must hold a player, since the result is dereferenced at once.
VideoPlayer& CardVideo(const HomeGame& game) {
    return *game.Get("Picture/Edge").node->Parent()->FindInChildren<VideoPlayer>();
}

TEST(HomeCarousel, GoesRoundThePlayingVideosAndStartsTheLevelOfTheGirlShown) {
    HomeGame game({.settings = HomeGame::Regular()});
    EXPECT_EQ(game.TextOf("_progress"), "1/3");
    EXPECT_EQ(game.TextOf("_txtDetail"), Format("{0}/37", GameEntry::Gift->GetMoneyPowerValue()));

    struct Case {
        float distance;
        double seconds;
        std::string girl;
    };
    // The swipes build on each other, each starting from the card that the last one left. 80 in
    // 0.1 s is quick but too short, and 300 in 1.5 s is too slow for its length, so Amara stays.
    // 140 in 0.2 s is enough as a flick, and 700 moves the card even when it takes 3 s. The sign
    // gives the direction: -140 leads from Amara to Yuna, and 700 leads back.
    for (const auto& [distance, seconds, girl] :
         {Case{80, 0.1, "@Amara"}, Case{300, 1.5, "@Amara"}, Case{-140, 0.2, "@Yuna"}, Case{700, 3, "@Amara"},
          Case{140, 0.2, "@Maeve"}}) {
        game.Swipe(distance, seconds);
        EXPECT_EQ(game.ShownGirl(), girl) << distance << " in " << seconds;
        EXPECT_TRUE(CardVideo(game).IsPlaying()) << girl;
        EXPECT_FALSE(CardVideo(game).IsMuted()) << girl;
    }
    // Maeve, the last card of the loop, has the id 2, and the level started below must be hers.
    EXPECT_EQ(*HomeView::HomeShowGirlID, 2);

    game.Press("OnStartButtonClick");
    MatchPlayer(game).AwaitBoard();
    EXPECT_EQ(GameEntry::Gaming->GirlId(), 2);
    EXPECT_FALSE(game.IsOpen(UIFormId::HomeView));

    GameEntry::Gaming->ExitGame(HomeTabType::Home, true);
    // Waits only for the form and not for the whole start, so that the next checks fall while the
    // loading screen still covers the card. The video must stay silent until that screen has gone.
    game.Until(UIFormId::HomeView);
    game.Wait(1);
    EXPECT_EQ(game.ShownGirl(), "@Maeve");
    EXPECT_TRUE(CardVideo(game).IsMuted()) << "behind the loading screen";
    game.AwaitStart();
    EXPECT_FALSE(CardVideo(game).IsMuted());
}

TEST(HomeCarousel, ADragPastAWholeCardGoesOnByOneAndAtOnce) {
    HomeGame game({.settings = HomeGame::Regular()});
    // The finger travels 1500, more than the length of a card, yet the carousel moves from Amara
    // to her neighbour only.
    game.Drag({360, 900}, {360, -600}, 0.5);
    game.Step();
    // Taken after a single step: if the card were still gliding, its title would have moved by the
    // time of the second look.
    const Vec2 landed = game.Get("Card/Ribbon/Title").center;
    EXPECT_EQ(game.ShownGirl(), "@Maeve");
    game.Wait(1);
    EXPECT_EQ(game.Get("Card/Ribbon/Title").center, landed) << "it glided into place";
}

TEST(HomeCard, DropsALateVideoAndFallsBackToTheStillAndThenThePortrait) {
    HomeGame game;
    auto& picture = game.Get("Picture/Edge").node->Parent()->Get<HomeGirlPicture>();
    // These are picture ids, named for what the device holds of each.
    constexpr int WithVideo = 1012, StillOnly = 1010, NotOnTheDevice = 4053;
    for (const int second : {StillOnly, NotOnTheDevice}) {
        // The second request follows at once, while the first picture's video may still be
        // loading. The half second lets that video arrive, and it must not start on a card that
        // has moved on to another picture.
        picture.Show(1, WithVideo);
        picture.Show(1, second);
        game.Wait(0.5);
        EXPECT_FALSE(CardVideo(game).IsPlaying());
        // The portrait is the last resort: 1010 has a still to show, so only 4053 may bring it up.
        EXPECT_EQ(game.Find("_portrait").has_value(), second == NotOnTheDevice);
    }
}

TEST(HomeCard, PlaysItsVideoAsSoonAsItIsDownloaded) {
    HomeGame game;
    constexpr int NotOnTheDevice = 4053;
    // The picture is shown before its download is asked for, so the card itself has to notice the
    // arrival; nothing calls Show again.
    game.Get("Picture/Edge").node->Parent()->Get<HomeGirlPicture>().Show(4, NotOnTheDevice);
    GameEntry::Picture->DownloadPicture(NotOnTheDevice, PictureCategory::MainLevel, 5);
    game.Until([&] { return CardVideo(game).IsPlaying() && !game.Find("_portrait"); }, "the video");
}

TEST(HomeCard, AsksBeforeAHardGrade) {
    HomeGame game({.settings = HomeGame::Regular()});
    // Leads from Amara to Yuna, whose id 3 is checked once the match has opened.
    game.Swipe(-300);
    EXPECT_EQ(game.TextOf("_difficulty"), "Hard");
    EXPECT_EQ(game.Get("_txtDetail").node->Get<Label>().GetColor(), (Color{1, 0, 0, 1}));
    // The start button only brings up a question here. The match opens after the player chooses to
    // continue.
    game.PressAndWait("OnStartButtonClick");
    game.PressAndWait("OnContinueClick");
    game.Until(UIFormId::GamingView);
    EXPECT_EQ(GameEntry::Gaming->GirlId(), 3);
}

TEST(HomeCard, DoesNotStartAStoryWhoseOpeningIsMissing) {
    HomeGame game({.settings = HomeGame::Regular(), .host = "http://127.0.0.1:1", .start = false});
    game.AwaitStart();
    game.Swipe(300);
    game.Press("OnStartButtonClick");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("still downloading"));
    // The start is given up before the loading screen comes, so the player stays on the card with
    // the message.
    EXPECT_FALSE(LoadingView::IsLoadingViewActive());
    game.TakeProblems();  // The host does not answer.
}

TEST(HomeCard, NamesTheLevelThatALockedStoryWaitsFor) {
    HomeGame game(
        {.settings = {HomeGame::Stages(1, 1, 1, 3), HomeGame::Stages(1, 1, 2, 3), HomeGame::Stages(1, 1, 3, 3)}});
    EXPECT_EQ(game.TextOf("_txtButton"), "Lv.5 to unlock");
    // The button can still be pressed while it names the level, but it must not lead away from the
    // home screen.
    game.PressAndWait("OnStartButtonClick");
    EXPECT_TRUE(game.IsOpen(UIFormId::HomeView));
}

TEST(HomeGirlData, KeepsToTheRecommendationsThatTheTableHas) {
    CorvaneGirlsInfo grade;
    grade.Value = {100, 200, 300};
    grade.Avgvalue = {10, 20};
    HomeGirlData girl;
    girl.IsReady = true;
    girl.CurGradeConfig = &grade;
    // Two finished levels point at the third entry, but Avgvalue has only two, so its last one,
    // 20, is used. With the list empty there is no recommendation at all; the 300 in Value does
    // not take its place.
    girl.CurGradeFinishedLevel = 2;
    EXPECT_EQ(girl.RequiredPower(), 20);
    grade.Avgvalue.clear();
    EXPECT_EQ(girl.RequiredPower(), std::nullopt);
}

TEST(HomeGirlTab, ListsTheEasiestFirstAndLeadsToHerCard) {
    HomeGame game({.settings = HomeGame::Regular({HomeGame::Stages(1, 1, 2, 3), HomeGame::Stages(1, 1, 3, 3)})});
    EXPECT_EQ(game.ShownGirl(), "@Maeve");
    game.PressAndWait("OnTabOpenButtonClick");
    // The open tab lies over the card and the entry buttons, so neither may take a tap.
    EXPECT_FALSE(game.CanPress("OnStartButtonClick"));
    EXPECT_FALSE(game.CanPress("OnSigninBtnClick"));

    std::vector<NodeInfo> heads = game.Nodes();
    std::erase_if(heads, [](const NodeInfo& node) { return !node.IsNamed("_txtReady"); });
    std::string order;
    // Joins the names in the order of the nodes, with a space after each, which is why the
    // expected text ends in one. The check is an ASSERT because the heads are picked by index
    // below.
    for (const NodeInfo& head : heads) order += head.text + " ";
    ASSERT_EQ(order, "Maeve Amara Yuna Inés ");

    // Inés is still locked: the tap brings a message instead of her card, and the tab stays open.
    // The longer wait afterwards lets the message go before the next taps.
    game.Tap(heads[3].center);
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Unlocks at level 15"));
    game.Wait(1.5);
    // The centres were read before the first tap and serve for all of them, so the heads must not
    // change places when one is picked. The hint is still there before the second pick and gone
    // after it.
    for (const int place : {1, 2}) {
        EXPECT_TRUE(game.Find("_chrTips"));
        game.Tap(heads[place].center);
        game.Wait(0.5);
        EXPECT_EQ(game.ShownGirl(), "@" + heads[place].text);
    }
    EXPECT_FALSE(game.Find("_chrTips"));

    // A drag downwards only puts the tab away.
    game.Swipe(-200);
    // On the bare carousel such a swipe would go to another girl; with the tab open it must leave
    // Yuna in place.
    EXPECT_EQ(game.ShownGirl(), "@Yuna");
    EXPECT_TRUE(game.CanPress("OnStartButtonClick"));
}

TEST(HomeEntries, LeadToTheirFormsAndHideTheDevelopersButton) {
    HomeGame game({.settings = HomeGame::Regular()});
    // The button must be out of reach in a normal run.
    EXPECT_FALSE(game.CanPress("OnGMButtonClick"));
    for (const auto& [action, form] : {std::pair{"OnSigninBtnClick", UIFormId::SigninView},
                                       {"OnAdBenefitBtnClick", UIFormId::AdBenefitView},
                                       {"OnLinkPackBtnClick", UIFormId::LinkPackView},
                                       {"OnDailyPackBtnClick", UIFormId::DailyPackView},
                                       {"OnThreeDayPackBtnClick", UIFormId::ThreeDayPackView},
                                       {"OnFiveDayPackBtnClick", UIFormId::FiveDayPackView}}) {
        game.PressAndWait(action);
        EXPECT_TRUE(game.IsOpen(form)) << action;
        game.PressAndWait("Close");
    }
    const std::string before = game.TextOf("LinkPackBtn/Pill/Time");
    game.Wait(2);
    // The times are compared as text, which gives the order of the times as long as their fields
    // keep the same width.
    EXPECT_LT(game.TextOf("LinkPackBtn/Pill/Time"), before);
    // This entry opens no dialog but switches the main view to the shop tab, so it stands outside
    // the table above.
    game.PressAndWait("OnBoxBtnClick");
    EXPECT_TRUE(MainView::IsOnTab(HomeTabType::Shop));
}

TEST(HomeGuide, ShowsTheSwipeThenTheTabAndHoldsThePopUpsBack) {
    HomeGame game({.settings = HomeGame::Regular({{Constant::Setting::IsHomeGuideDone, false}}), .popUps = true});
    EXPECT_TRUE(game.Shows("Swipe up"));
    game.Swipe(300);
    EXPECT_EQ(game.ShownGirl(), "@Maeve");
    EXPECT_TRUE(game.Shows("Tap here"));
    EXPECT_FALSE(game.CanPress("OnStartButtonClick"));

    // Leaving at the second hint saves nothing, so the next run begins again with the swipe.
    game.Restart();
    EXPECT_TRUE(game.Shows("Swipe up"));
    game.Swipe(300);
    // Opening the tab at the second hint is what completes the guide.
    game.PressAndWait("OnTabOpenButtonClick");
    EXPECT_FALSE(game.Shows("Tap here"));
    // Two forms are the bare home screen: although pop-ups are on, none follows in the run that
    // showed the guide. The sign-in dialog comes with the next start.
    EXPECT_EQ(game.Forms().size(), 2u);

    game.Restart();
    EXPECT_FALSE(game.Shows("Swipe up"));
    EXPECT_TRUE(game.IsOpen(UIFormId::SigninView));
}

// Its overlay lies above the dialogs, and any release moves it on from the swipe.
TEST(HomeGuide, ShowsItsSecondHintOverADialogThatItsFirstTapOpened) {
    HomeGame game({.settings = HomeGame::Regular({{Constant::Setting::IsHomeGuideDone, false}})});
    EXPECT_TRUE(game.Shows("Swipe up"));
    // One tap does two things: it opens the dialog and, by its release, takes the guide from the
    // swipe to the tab.
    game.PressAndWait("OnSigninBtnClick");
    ASSERT_TRUE(game.IsOpen(UIFormId::SigninView));
    EXPECT_TRUE(game.Shows("Tap here"));
    EXPECT_FALSE(game.CanPress("OnClaimClick")) << "the guide's background lies over the dialog";

    // A tap on the background ends the guide and saves that, after which the dialog beneath can be
    // used.
    game.PressAndWait("OnBgClick");
    EXPECT_FALSE(game.Shows("Tap here"));
    EXPECT_TRUE(game.Settings().GetBool(Constant::Setting::IsHomeGuideDone));
    EXPECT_TRUE(game.CanPress("OnClaimClick"));
}

TEST(HomeGuide, CountsAReleaseUnderTheLoadingScreen) {
    HomeGame game({.settings = HomeGame::Regular({{Constant::Setting::IsHomeGuideDone, false}}), .start = false});
    // The home form opens while the loading screen is still up. The tap has to fall into that
    // span, which the ASSERT makes certain.
    game.Until(UIFormId::HomeView);
    game.Wait(0.6);
    ASSERT_TRUE(LoadingView::IsLoadingViewActive());
    game.Tap(Vec2{360, 640});
    game.AwaitStart();
    EXPECT_FALSE(game.Shows("Swipe up"));
    EXPECT_TRUE(game.Shows("Tap here"));
}

// A message is drawn over the guide's shade and hints.
TEST(HomeGuide, LeavesMessagesOnTop) {
    HomeGame game({.settings = HomeGame::Regular({{Constant::Setting::IsHomeGuideDone, false}})});
    const auto expectOnTop = [&](std::string_view hint) {
        MessageView::ShowMessage("A message", false);
        game.Wait(0.5);
        const std::vector<NodeInfo> nodes = game.Nodes();
        EXPECT_TRUE(game.Shows(hint));
        // The last node is the one drawn on top, so the message must come after the guide's shade
        // and hint.
        EXPECT_EQ(nodes.back().text, "A message") << "over " << hint;
    };
    expectOnTop("Swipe up");
    game.Swipe(300);
    expectOnTop("Tap here");
}

TEST(HomeGuide, EndsByTheTabOnlyAtItsTurn) {
    HomeGame game({.settings = HomeGame::Regular({{Constant::Setting::IsHomeGuideDone, false}})});
    // The tap does not count as the tab step, because the guide still stands at the swipe; it is a
    // release like any other.
    game.PressAndWait("OnTabOpenButtonClick");
    EXPECT_TRUE(game.Shows("Tap here")) << "the tap moved the swipe on, and no further";
    EXPECT_FALSE(game.Settings().GetBool(Constant::Setting::IsHomeGuideDone));
    game.PressAndWait("OnBgClick");
    EXPECT_FALSE(game.Shows("Swipe up") || game.Shows("Tap here"));
    EXPECT_TRUE(game.Settings().GetBool(Constant::Setting::IsHomeGuideDone));
}

}  // namespace

}  // namespace keepsake
