/*
 * Goes through the dialogs around a match: revival, defeat, victory, pause, the warning before a
 * hard grade, and the purchase of boosters. Helpers bring the match to the point where a dialog
 * opens, and the tests then press its buttons and check gold, tickets, reports and the forms left
 * open. Rewards can be had by video, gold or ticket, and several tests try more than one way to
 * the same result. Many presses are made twice or out of turn on purpose, to show that a dialog
 * acts once.
 */
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "game/gaming/match/MatchResults.h"
#include "game/girls/level/ExpComponent.h"
#include "game/offers/fail/FailLimitPackComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/rewards/RewardComponent.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

class MatchDialogs : public MatchScenario {
protected:
    static int Gold() { return GameEntry::Currency->Get(CurrencyType::Gold); }
    static int Tickets() { return GameEntry::Reward->NoAdsTicketCount(); }
    // Matches a key with its value in a report, whether or not the value is in quotes. The word
    // boundary at the end keeps 6 from matching 60.
    static auto Has(std::string_view key, int value) {
        return testing::ContainsRegex(Format("\"{0}\":\"?{1}\\b", key, value));
    }

    void Await(UIFormId form) {
        game.Until(form);
        game.Wait(0.5);
    }

    void AwaitClosed(UIFormId form) {
        game.Until([&] { return !game.IsOpen(form); }, "the dialog to close");
    }

    // A full bar is what brings up the offer to revive.
    void RunOutOfSpace() {
        player.FillBar();
        Await(UIFormId::GameReviveView);
    }

    // Reviving sets three tiles aside in the Draw state, as the booster does, and leaves four of
    // the seven in the bar. The match must also take taps again.
    void ExpectRevived() {
        AwaitClosed(UIFormId::GameReviveView);
        game.Wait(1);
        EXPECT_EQ(Bar().size(), 4u);
        EXPECT_EQ(TilesIn(GamingTileState::Draw).size(), 3u);
        EXPECT_TRUE(Match().IsGaming() && Match().IsCanCollectTile());
    }

    void StartAgain() {
        Match().RestartGame();
        player.AwaitBoard();
    }

    // Completes stage after stage until no further one is left, upon which the victory dialog
    // opens.
    void Win(int grade) {
        Enter(grade);
        while (Match().IsHaveNextLevel()) Match().GMCompleteLevel();
        Await(UIFormId::GameVictoryView);
    }

    // Opens the defeat dialog directly with a chosen reward, so that no match has to be lost for
    // it.
    void LoseWithGold(int gold) {
        UIExtension::OpenUIForm(UIFormId::GameFailView, GameFailViewData{.addGold = gold});
        Await(UIFormId::GameFailView);
    }

    void UseTicket() {
        Await(UIFormId::AdTicketChoiceView);
        game.Press("OnUseTicketClick");
    }

    std::string ShownGold() { return game.TextOf("_topContainer/Gold/Amount"); }
};

TEST_F(MatchDialogs, ReviveByGoldCostsMoreEachTimeAndNeedsTheGold) {
    GameEntry::Currency->Add(100);
    Enter();
    // The prices are 20, 30 and 50, so 100 gold falls to 80, 50 and 0. Starting again does not
    // reset the price, and the fourth revival still costs 50.
    for (const int left : {80, 50, 0}) {
        RunOutOfSpace();
        EXPECT_FALSE(game.CanPress("OnCoinClick"));
        // The video is offered first; declining it brings the offer for gold, whose button can't
        // be pressed before.
        game.Press("OnCloseClick");
        game.Press("OnCoinClick");
        ExpectRevived();
        EXPECT_EQ(Gold(), left);
        StartAgain();
    }
    RunOutOfSpace();
    EXPECT_EQ(game.TextOf("_txtCountdown"), "9");
    // Letting the countdown run out leads to the offer for gold just as closing does.
    game.Wait(10);
    EXPECT_EQ(game.TextOf("_txtCost"), "50");
    game.Press("OnCoinClick");
    game.Until(UIFormId::CurrencyShortageView);
    EXPECT_TRUE(game.IsOpen(UIFormId::GameReviveView));
}

TEST_F(MatchDialogs, ReviveByVideoOrByTicket) {
    Enter();
    RunOutOfSpace();
    game.Press("OnAdClick");
    ExpectRevived();
    EXPECT_THAT(game.TakeReports("ad_reward_show"), ElementsAre(Has("adscene_id", 6)));
    // The revival by video has raised the price for gold too, from 20 to 30.
    EXPECT_EQ(Match().GetResurrectionGoldCount(), 30);

    GameEntry::Reward->AddNoAdsTicketCount(1);
    StartAgain();
    RunOutOfSpace();
    game.Press("OnAdClick");
    Await(UIFormId::AdTicketChoiceView);
    EXPECT_EQ(game.TextOf("_txtCount"), "1/1");
    game.Back();
    game.Wait(11);  // The countdown has stopped, and backing out has cost nothing.
    game.SetSdk(SdkMode::Manual);
    game.Press("OnAdClick");
    UseTicket();
    ExpectRevived();
    EXPECT_EQ(Tickets(), 0);
    // Both revivals are counted, the one by ticket as well as the one by video.
    EXPECT_EQ(game.Settings().GetInt("AgainGameRewardVideoLevelCount_0_3"), 2);
}

TEST_F(MatchDialogs, DecliningBothOffersIsADefeatThatALateVideoDoesNotUndo) {
    Enter();
    RunOutOfSpace();
    game.Back();
    // The video is asked for and both offers are closed right behind it, so its reward arrives
    // when the match is already lost. After a further second the defeat must still stand.
    game.Press("OnAdClick");
    game.Press("OnCloseClick");
    game.Press("OnCloseClick");
    Await(UIFormId::GameFailView);
    game.Wait(1);
    EXPECT_THAT(game.Forms(), ElementsAre(1016, 1025));
    EXPECT_FALSE(Match().IsGaming());
    EXPECT_FALSE(game.CanPress("OnMultiplyClick") || game.CanPress("OnUpgradeClick"));

    // Drops the calls recorded so far, so that the report checked below can only come from the
    // restart.
    game.TakeCalls();
    game.Press("OnRestartClick");
    player.AwaitBoard();
    EXPECT_EQ(Bar(), "");
    EXPECT_THAT(game.TakeReports("game_start"), ElementsAre(Has("start_type", 2)));
}

TEST_F(MatchDialogs, VictoryPaysAtOnceAndShowsTheGoldBeforeLeavingByTheFirstButtonPressed) {
    Win(1);
    // The player had no gold before, so the balance is exactly what was won. It is credited
    // already while the bar on top still shows 0.
    const int gold = Gold();
    EXPECT_EQ(game.TextOf("_txtGold"), Format("+{0}", gold));
    EXPECT_EQ(GameEntry::Exp->CurExp(), 20);
    EXPECT_EQ(ShownGold(), "0");

    // Two ways out are pressed in a row, and the first one decides: the game goes to the main view
    // and no next grade begins.
    game.Press("OnMenuClick");
    game.Press("OnNextGradeClick");
    game.Wait(0.9);
    EXPECT_EQ(ShownGold(), std::to_string(gold));
    game.Until(UIFormId::MainView);
    EXPECT_FALSE(Match().IsGameScene());
    EXPECT_EQ(Gold(), gold);
}

TEST_F(MatchDialogs, VictoryDoublesOnceByVideoOrByTicket) {
    for (const int grade : {1, 2}) {
        const int before = Gold();
        Win(grade);
        const int won = Gold() - before;
        game.Press("OnDoubleClick");
        // The first round has no ticket, so the press starts the video and is repeated to show
        // that the gold is doubled once. The ticket added at the end of that round makes the
        // second go by ticket.
        if (Tickets() > 0)
            UseTicket();
        else
            game.Press("OnDoubleClick");
        game.Wait(3);
        EXPECT_EQ(Gold(), before + 2 * won);
        EXPECT_EQ(ShownGold(), std::to_string(Gold()));
        EXPECT_FALSE(game.CanPress("OnDoubleClick"));
        GameEntry::Reward->AddNoAdsTicketCount(1);
    }

    // The second grade ends with one way on: to the gifts.
    EXPECT_FALSE(game.CanPress("OnMenuClick") || game.CanPress("OnNextGradeClick"));
    game.Press("OnUpgradeClick");
    Await(UIFormId::MainView);
    game.Until(UIFormId::GiftView);
    EXPECT_TRUE(MainView::IsOnTab(HomeTabType::Gift));
}

TEST_F(MatchDialogs, AStageShortOfTheGradeOffersTheFailPackAndAnotherGo) {
    Enter(1);
    // One stage is won and the next is lost, which falls short of the grade.
    Match().GMCompleteLevel();
    Match().GameFaild(false);
    Await(UIFormId::FailLimitPackView);
    game.Back();
    EXPECT_FALSE(game.CanPress("OnNextGradeClick") || game.CanPress("OnUpgradeClick"));
    game.TakeCalls();
    game.Press("OnRestartClick");
    AwaitClosed(UIFormId::GameVictoryView);
    // Another go resumes after the stage already won instead of starting the grade afresh.
    EXPECT_EQ(Match().CompleteLevelCount(), 1);
    EXPECT_THAT(game.TakeReports("game_start"), ElementsAre(Has("start_type", 3)));
}

class WeakPlayer : public MatchScenario {
protected:
    WeakPlayer() : MatchScenario(EveryGradeHard()) {}

    // Static because its result is passed to the base class, which is built before any member of
    // this one exists.
    static GameSetup EveryGradeHard() {
        GameSetup setup = Veteran();
        setup.overrides = {"GirlsComponent.EasyFactor=9", "GirlsComponent.HardFactor=8"};
        return setup;
    }
};

TEST_F(WeakPlayer, IsWarnedBeforeAHardNextGrade) {
    Enter(1);
    player.PlayToTheEnd();
    game.Until(UIFormId::GameVictoryView);
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("_txtDifficulty"), "Hard");
    game.Press("OnNextGradeClick");
    game.Until(UIFormId::DifficultyDialogView);
    // Backing out of the warning starts nothing, and the next press warns again. Only continuing
    // moves on to grade 2.
    game.Back();
    EXPECT_EQ(Match().CurGrade(), 1);

    game.Press("OnNextGradeClick");
    game.Until(UIFormId::DifficultyDialogView);
    game.Wait(0.5);
    game.Press("OnContinueClick");
    EXPECT_EQ(Match().CurGrade(), 2);
    EXPECT_THAT(game.Forms(), ElementsAre(1016));
}

TEST_F(MatchDialogs, ADefeatsGoldIsMultipliedFiveTimesADay) {
    Enter();
    GameEntry::FailLimitPack->SetDialogCount(0);
    for (int views = 0; views < 5; ++views) {
        LoseWithGold(60);
        EXPECT_EQ(game.TextOf("_txtDailyCount"), Format("Daily: {0}/5", views));
        // The third multiplication is paid by ticket and uses up one of the day's five like a
        // video.
        if (views == 2) GameEntry::Reward->AddNoAdsTicketCount(1);
        game.Press("OnMultiplyClick");
        if (views == 2) UseTicket();
        game.Wait(2.5);
        EXPECT_EQ(Gold(), 300 * (views + 1));
        EXPECT_EQ(game.TextOf("_txtGold"), "300");
        UIExtension::CloseUIForm(UIFormId::GameFailView);
    }
    // Five defeats at 60 x 5 = 300 make 1500. The sixth can't be multiplied and adds its plain 60
    // on leaving, 1560 in all.
    LoseWithGold(60);
    EXPECT_FALSE(game.CanPress("OnMultiplyClick") || game.CanPress("OnRestartClick"));
    game.Back();
    game.Until(UIFormId::MainView);
    EXPECT_EQ(Gold(), 1560);
}

TEST_F(MatchDialogs, PauseStopsTimeKeepsItsSwitchesAndReportsAQuit) {
    game.Settings().SetBool(Constant::Setting::MusicMuted, true);
    Enter();
    const auto pause = [&] {
        game.Press("OnPauseButtonClick");
        Await(UIFormId::GamePauseView);
        EXPECT_TRUE(GameEntry::Base->IsGamePaused());
    };
    pause();
    EXPECT_EQ(game.Get("_imgMusic").node->Get<Image>().GetSprite(), SpriteLibrary::Find("Gaming/game_yinyue2"));
    for (const char* action : {"OnMusicClick", "OnSoundClick", "OnVibrateClick"}) game.Press(action);
    // The default passed in each of these reads is the opposite of what is expected, so a switch
    // that was never saved fails the check.
    EXPECT_FALSE(game.Settings().GetBool(Constant::Setting::MusicMuted, true));
    EXPECT_TRUE(game.Settings().GetBool(Constant::Setting::SoundMuted, false));
    EXPECT_FALSE(game.Settings().GetBool(Constant::Setting::Vibrate, true));
    game.Back();
    EXPECT_FALSE(GameEntry::Base->IsGamePaused());

    // Both ways out must let time run again and report one end of the match. TakeReports removes
    // what it returns, so each round sees its own report.
    for (const char* action : {"OnRestartClick", "OnExitClick"}) {
        player.AwaitBoard();
        pause();
        game.Press(action);
        EXPECT_FALSE(GameEntry::Base->IsGamePaused());
        EXPECT_THAT(game.TakeReports("game_end"), ElementsAre(Has("end_type", 6)));
    }
    game.Until(UIFormId::MainView);
}

TEST_F(MatchDialogs, BoostersAreBoughtWithGoldOrWithEnoughVideosAndTickets) {
    Enter();
    const auto runOutOfMagic = [&] {
        GameEntry::PropItem->ReducePropItemCount(PropItemType::Magic, Owned(PropItemType::Magic));
        UIExtension::OpenUIForm(UIFormId::GameBuyPropItemView, PropItemType::Magic);
        Await(UIFormId::GameBuyPropItemView);
    };
    runOutOfMagic();
    // One short of the price of 70, so the first press leads to the shortage form and the second,
    // with one more gold, buys two.
    GameEntry::Currency->Add(69);
    game.Press("OnGoldBuyClick");
    Await(UIFormId::CurrencyShortageView);
    game.Back();
    GameEntry::Currency->Add(1);
    game.Press("OnGoldBuyClick");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Owned(PropItemType::Magic), 2);

    runOutOfMagic();
    // One video is not enough and gives nothing yet. The ticket then stands in for the second one,
    // and the two boosters arrive together.
    game.Press("OnVideoBuyClick");
    game.Wait(1);
    EXPECT_EQ(Owned(PropItemType::Magic), 0);
    GameEntry::Reward->AddNoAdsTicketCount(1);
    game.Press("OnVideoBuyClick");
    UseTicket();
    game.Until(UIFormId::CommonRewardView);
    EXPECT_EQ(Owned(PropItemType::Magic), 2);
    EXPECT_FALSE(GameEntry::Base->IsGamePaused());
}

}  // namespace
}  // namespace keepsake
