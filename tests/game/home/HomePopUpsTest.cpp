/*
 * Drives a simulated game through the dialogs that open by themselves over the home screen, and
 * checks their order, their rotation and the conditions that hold them back. CloseAll empties a
 * series and reports it, while ComeBackFromAMatch plays the return from a level that brings on the
 * next one. The starter offer's limits are checked apart from the dialogs, by writing its saved
 * keys and asking StarterOffer directly.
 */
#include <gtest/gtest.h>

#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/home/HomeComponent.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/popups/StarterOffer.h"
#include "game/shell/main/MainView.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/coupons/CouponComponent.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/home/HomeGame.h"

namespace keepsake {

namespace {

using enum UIFormId;
using Series = std::vector<UIFormId>;
using namespace Constant::Setting;

constexpr double DaySeconds = 24 * 3600;

/// Closes each dialog over the home screen with its own button, and gives their order.
Series CloseAll(HomeGame& game) {
    Series seen;
    // Two forms make up the bare home screen, so a third means that a dialog is open. The cap of
    // ten ends the loop when a dialog will not close, and the second between rounds gives the next
    // one time to open.
    for (game.Wait(1); game.Forms().size() > 2 && seen.size() < 10; game.Wait(1)) {
        EXPECT_EQ(game.Forms().size(), 3u) << "one at a time";
        seen.push_back(static_cast<UIFormId>(game.Forms().back()));
        if (game.CanPress("Close"))
            game.Press("Close");
        else
            game.Back();
    }
    return seen;
}

// Waits for the board before leaving and for the start afterwards, so that the caller finds the
// home screen ready and the new series under way.
void ComeBackFromAMatch(HomeGame& game) {
    GameEntry::Level->EnterLevel(1, -1, 0);
    MatchPlayer(game).AwaitBoard();
    GameEntry::Gaming->ExitGame(HomeTabType::Home, true);
    game.AwaitStart();
}

TEST(HomePopUps, ComeInOrderAndTheOffersTakeTurns) {
    HomeGame game({.settings = HomeGame::Regular(), .popUps = true});
    EXPECT_EQ(CloseAll(game), (Series{SigninView, AdBenefitView, ThreeDayPackView}));

    // Coming back from another tab is no return from a match, so it must not start a series.
    MainView::OpenTabView(HomeTabType::Shop);
    game.Wait(1);
    MainView::OpenTabView(HomeTabType::Home);
    EXPECT_EQ(CloseAll(game), Series{});

    // The first series ended with the three-day pack, so the rotation goes on behind it and
    // reaches it again after four matches. Sign-in stays away on the same day, while the ad
    // benefit leads every time.
    for (const UIFormId offer : {FiveDayPackView, MonthlyCardDialogView, NoviceGiftView, ThreeDayPackView}) {
        ComeBackFromAMatch(game);
        EXPECT_EQ(CloseAll(game), (Series{AdBenefitView, offer}));
    }

    // The starter offer is resting, so the search goes round.
    game.Settings().SetInt(CommercialPopupRotationIndexKey, 99);
    ComeBackFromAMatch(game);
    EXPECT_EQ(CloseAll(game), (Series{AdBenefitView, ThreeDayPackView}));
}

TEST(HomePopUps, AMatchWithdrawsTheSeries) {
    HomeGame game({.settings = HomeGame::Regular(), .popUps = true});
    ASSERT_TRUE(game.IsOpen(SigninView));
    // The match begins while the sign-in dialog is still open, so the rest of its series is
    // pending.
    GameEntry::Level->EnterLevel(1, -1, 0);
    MatchPlayer(game).AwaitBoard();
    // Even a direct request for the sign-in step must open nothing over the board.
    GameEntry::Home->OpenHomeViewStep(HomeStep::SignView);
    game.Wait(1);
    EXPECT_EQ(game.Forms(), std::vector{static_cast<int>(GamingView)});
}

TEST(HomePopUps, TheRatingRequestComesAloneOnceADayUntilThePlayerHasRated) {
    HomeGame game({.settings = HomeGame::Regular({HomeGame::Stages(2, 1, 1, 3), HomeGame::Stages(2, 1, 2, 3),
                                                  HomeGame::Stages(3, 1, 1, 3), HomeGame::Stages(3, 1, 2, 3)}),
                   .popUps = true});
    ComeBackFromAMatch(game);
    // The request takes the whole series for itself: neither the ad benefit nor an offer follows
    // it.
    EXPECT_EQ(CloseAll(game), Series{FeedBackView});
    ComeBackFromAMatch(game);
    EXPECT_FALSE(game.IsOpen(FeedBackView));

    game.Restart(Driver::Ending::Quit, DaySeconds);
    EXPECT_FALSE(game.IsOpen(FeedBackView)) << "only after a match";
    ComeBackFromAMatch(game);
    const OpenedLinks links;
    game.Press("OnRateClick");
    EXPECT_EQ(links.all, std::vector<std::string>{"https://store.example.com/keepsake"});

    // Another day has passed, so the daily limit no longer explains a missing request; only the
    // rating given does.
    game.Restart(Driver::Ending::Quit, DaySeconds);
    ComeBackFromAMatch(game);
    EXPECT_FALSE(game.IsOpen(FeedBackView));
}

TEST(HomePopUps, ARecheckedNovicePackIsDeliveredAfterTheLast) {
    HomeGame game({.settings = HomeGame::Regular(), .popUps = true});
    GameEntry::Shop->IsNeedRecheckNewBieData = true;
    // The series has three dialogs, and the purchase must still be open before each of them is
    // closed.
    for (int dialog = 0; dialog < 3; ++dialog) {
        EXPECT_FALSE(GameEntry::Shop->IsBuyNewBie());
        game.PressAndWait("Close");
    }
    EXPECT_TRUE(GameEntry::Shop->IsBuyNewBie());
    EXPECT_FALSE(GameEntry::Shop->IsNeedRecheckNewBieData);
}

TEST(StarterOffer, KeepsToItsLimitsAndResetsTheCountsOnlyOnAnotherDay) {
    HomeGame game({.settings = HomeGame::Regular()});
    const int now = CommonTools::GetTimeStamp();
    const std::string today = ToString(GameEntry::Time->CurrentTime(), "yyyy-MM-dd");
    struct Case {
        std::string last;
        int count;
        bool available;
        int countAfter;
    };
    // The saved text is a day, the mark >& and a time in seconds. A showing 600 seconds ago still
    // blocks the offer and one 601 seconds ago does not, but three showings on the same day do.
    // Another day or unreadable text sets the count back to 0, whereas an empty text or an
    // unreadable time under today's date leaves it at 3.
    for (const auto& [last, count, available, countAfter] :
         {Case{"", 0, true, 0}, Case{"", 3, false, 3}, Case{Format("{0}>&{1}", today, now - 600), 1, false, 1},
          Case{Format("{0}>&{1}", today, now - 601), 2, true, 2},
          Case{Format("{0}>&{1}", today, now - 601), 3, false, 3}, Case{Format("2025-03-01>&{0}", now), 3, true, 0},
          Case{today + ">&soon", 3, false, 3}, Case{"rubbish", 3, true, 0}}) {
        game.Settings().SetString(SubOrNewBieLastDialogTimeKey, last);
        game.Settings().SetInt(NewBieViewDialogCountKey, count);
        game.Settings().SetInt(LastDialogTypeKey, 2);
        EXPECT_EQ(StarterOffer::IsAvailable(), available) << last << ", " << count;
        EXPECT_EQ(game.Settings().GetInt(NewBieViewDialogCountKey), countAfter) << last << ", " << count;
        // The type starts at 2 in each case and is cleared only together with the count, so a
        // count going from 3 to 0 must bring the type to 0 as well.
        EXPECT_EQ(game.Settings().GetInt(LastDialogTypeKey), countAfter == count ? 2 : 0) << last << ", " << count;
    }
    // The last case left the offer available with a count of 0, so a refusal from here on comes
    // from the reward and not from the limits.
    GameEntry::Shop->GetNewBieReward();
    GameEntry::Shop->CheckIsNewBie();
    EXPECT_FALSE(StarterOffer::IsAvailable());
}

}  // namespace

}  // namespace keepsake
