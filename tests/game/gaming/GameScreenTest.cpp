/*
 * Drives the match screen inside a running game and checks what it shows and what gets settled.
 * ScreenRig starts an attempt; the tests then move it along with shortcuts on GamingComponent or
 * with taps and button presses, let game time pass, and read texts, fills and open forms back.
 * Several waits end just before or just after the moment at which something should happen, so a
 * changed animation length can fail a test whose rule still holds.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/GamingView.h"
#include "game/gaming/screen/hud/StageProgress.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/picture/PictureQueue.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "tests/driver/MatchPlayer.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

constexpr int PlainGift = 1, GoldenGift = 18, OtherGoldenGift = 19;

/// A returning player at one of the first girl's grades.
struct ScreenRig {
    explicit ScreenRig(const GameSetup& setup = {}) : game(setup) {}

    void Enter(int story = 1, int grade = 2) {
        match.GameStart(1, grade, GameModeType::MainLevel, story);
        game.Until(UIFormId::GamingView);
    }
    void Play(int story = 1, int grade = 2) {
        Enter(story, grade);
        player.AwaitBoard();
    }
    void CompleteGrade() {
        while (match.IsHaveNextLevel()) match.GMCompleteLevel();
        game.Until([this] { return game.CanPress("OnGradeFinishNodeClick"); }, "the banner");
    }
    GamingView& View() const { return dynamic_cast<GamingView&>(game.Form(UIFormId::GamingView)); }
    template <class Part>
    Part& Get() const {
        return *View().GetNode().FindInChildren<Part>();
    }
    VideoPlayer& FeaturePlayer() const {
        return Get<MatchPicture>().GetNode().FindChild("_featurePlayer")->Get<VideoPlayer>();
    }

    // The order counts, as members are initialised as declared: player takes game, and match is
    // bound to what GameEntry::Gaming points at once game is built.
    TestGame game;
    MatchPlayer player{game};
    GamingComponent& match = *GameEntry::Gaming;
};

float Fill(const ScreenRig& rig) {
    return rig.game.Find("_imgGiftProgress")->node->Get<Image>().FillAmount();
}
std::string LastGift(const ScreenRig& rig) {
    return rig.game.Find("Stage3/Icon")->node->Get<Image>().GetSprite()->name;
}

TEST(StageProgress, GivesEachStageItsShareOfTheBar) {
    struct Case {
        std::vector<int> thresholds;
        float value, fill;
        size_t stage;
    };
    // The first stage ends at 0.26 of the bar and the second at 0.54. So 50 of 100 gives 0.13, and
    // 150, halfway from 100 to 200, gives 0.26 + 0.14 = 0.40. With two stages the bar stands at
    // 0.54 just below 200 and jumps to 1 on reaching it. A single stage uses the whole bar, and no
    // stages read as an empty bar at stage 0.
    for (const auto& [thresholds, value, fill, stage] : std::vector<Case>{{{100, 200, 300}, 50, 0.13f, 0},
                                                                          {{100, 200, 300}, 150, 0.40f, 1},
                                                                          {{100, 200, 300}, 200, 0.54f, 2},
                                                                          {{100, 200, 300}, 900, 1, 2},
                                                                          {{100, 200}, 199.99f, 0.54f, 1},
                                                                          {{100, 200}, 200, 1, 1},
                                                                          {{100}, 75, 0.75f, 0},
                                                                          {{}, 75, 0, 0}}) {
        const auto reading = StageProgress::Read(thresholds, value);
        EXPECT_NEAR(reading.fill, fill, 1e-3) << thresholds.size() << " stages, value " << value;
        EXPECT_EQ(reading.stage, stage) << thresholds.size() << " stages, value " << value;
    }
}

TEST(StageProgress, ShowsOnlyTheLastGiftGreyUntilTheLastThresholdAndSetsTheFill) {
    ScreenRig rig;
    rig.Play();
    EXPECT_FALSE(rig.game.Find("Stage1"));
    EXPECT_FALSE(rig.game.Find("Stage2"));
    EXPECT_EQ(LastGift(rig), "Gaming/icon_money0");

    rig.match.GMCompleteLevel();
    EXPECT_NEAR(Fill(rig), 0.26f, 1e-3) << "At once, with no tween.";
    EXPECT_EQ(LastGift(rig), "Gaming/icon_money0");
    rig.CompleteGrade();
    EXPECT_EQ(Fill(rig), 1);
    EXPECT_EQ(LastGift(rig), "Common/icon_money");
}

TEST(GameScreen, ScoresEachTripleOnceThoughOthersClearDuringAGoldenShow) {
    ScreenRig rig;
    rig.Play();
    std::vector<int> scored;
    const auto clear = [&](int gift) {
        // The gift is captured by value because the callback can run long after clear has
        // returned, while scored lives to the end of the test.
        rig.View().ShowGiftEff(gift, Callback<>::Unowned([&scored, gift] { scored.push_back(gift); }));
    };

    // The first clear opens a show and the other three wait behind it. The second 18 gets no show
    // of its own, so skipping the first one releases 18, 1 and 18 together; 19 then has its own
    // show and scores when that ends.
    for (const int gift : {GoldenGift, PlainGift, GoldenGift, OtherGoldenGift}) clear(gift);
    rig.game.Wait(0.5);
    EXPECT_FALSE(rig.match.IsCanCollectTile());
    rig.game.Press("OnHideGiftEffClick");
    EXPECT_TRUE(scored.empty()) << "One tap does not skip it.";
    rig.game.Press("OnHideGiftEffClick");
    EXPECT_EQ(scored, (std::vector{GoldenGift, PlainGift, GoldenGift})) << "A gift has one show in an attempt.";
    rig.game.Wait(3);
    EXPECT_EQ(scored.size(), 4u);
    EXPECT_TRUE(rig.match.IsCanCollectTile());

    // A restart allows 18 a show again. The second restart comes while that show is running, so
    // its score must not arrive in the new attempt.
    rig.match.RestartGame();
    rig.player.AwaitBoard();
    clear(GoldenGift);
    rig.game.Wait(0.5);
    EXPECT_TRUE(rig.game.CanPress("OnHideGiftEffClick"));
    rig.match.RestartGame();
    rig.game.Wait(3);
    EXPECT_EQ(scored.size(), 4u) << "A restart drops what was waiting.";
}

TEST(GameScreen, PassesAStageOnlyWhenItsStarArrivesAndNotAfterLeaving) {
    ScreenRig rig;
    rig.Play();
    const auto scoreAStage = [&] {
        rig.match.AddGameCombo(1);
        while (!rig.match.GetIsCompleteLevel()) rig.match.CombineComplete(PlainGift, {});
    };

    scoreAStage();
    // GetIsCompleteLevel turns true as soon as the score suffices, but TempCompleteLevelCount
    // follows only with the star, between 0.7 and 0.9 seconds later.
    rig.game.Wait(0.7);
    EXPECT_EQ(rig.match.TempCompleteLevelCount(), 0);
    rig.game.Wait(0.2);
    EXPECT_EQ(rig.match.TempCompleteLevelCount(), 1);
    EXPECT_GE(Fill(rig), 0.26f);

    scoreAStage();
    // Leaves with two things under way: the star of the second stage, and a tile tapped with six
    // already in the bar. Neither may act on a screen that was left, so no form opens in the next
    // five seconds and the new attempt starts with an empty gift bar.
    rig.player.FillBar(6);
    rig.player.Tap(MatchPlayer::TappableTiles().front());
    rig.match.ExitGame(HomeTabType::Home, false);
    rig.game.Wait(5);
    EXPECT_FALSE(rig.game.IsOpen(UIFormId::GamingView));
    EXPECT_FALSE(rig.game.IsOpen(UIFormId::GameReviveView));

    rig.Play();
    EXPECT_EQ(Fill(rig), 0);
    EXPECT_FALSE(rig.game.Find("_objLowSpace/Glow"));
}

TEST(GameScreen, CountsTheComboDownExceptWhilePaused) {
    ScreenRig rig;
    rig.Play();
    rig.player.PlayTriple();
    rig.game.Step();
    EXPECT_FALSE(rig.game.Find("_txtCombo"));
    rig.match.AddGameCombo(1);
    rig.game.Step();
    EXPECT_EQ(rig.game.TextOf("_txtCombo"), "X2");

    // The pause must not use up the time of the combo. After it the count holds until 0.2 seconds
    // before comboTime, and once that has passed it falls from 2 straight to 0.
    rig.match.GamePause();
    rig.game.Wait(20);
    rig.match.GameResume();
    rig.game.Wait(rig.match.GetComboData(2).comboTime - 0.2);
    EXPECT_EQ(rig.match.ComboCount(), 2);
    rig.game.Wait(0.4);
    EXPECT_EQ(rig.match.ComboCount(), 0);
    EXPECT_FALSE(rig.game.Find("_txtCombo"));
}

TEST(GameScreen, EndsAWonGradeByItselfWithABonusForTheTilesLeft) {
    ScreenRig rig;
    rig.Play();
    // Counted before the grade is completed, since that clears the board. The bonus is one gold
    // for each triple left, up to ten.
    const int triples = static_cast<int>(TileInfo::Board().size()) / 3;
    rig.CompleteGrade();
    EXPECT_TRUE(rig.View().TileManager().CheckLevelAllCombined());
    EXPECT_EQ(rig.View().GetBonusGold(), std::min(triples, 10));

    // Keeps the checks away from the moments at which the number changes: they fall at 1.3, 2.3
    // and 3.3 seconds and read 3, 2 and 1. An OnGradeFinish that started over would bring the 3
    // back.
    rig.game.Wait(0.3);
    for (const char* number : {"3", "2", "1"}) {
        rig.game.Wait(1);
        rig.View().OnGradeFinish();  // Must not start it over.
        EXPECT_EQ(rig.game.TextOf("_downtime"), number);
    }
    rig.game.Wait(2);
    EXPECT_TRUE(rig.FeaturePlayer().IsPlaying());
    rig.game.Until(UIFormId::GameVictoryView, 5);

    rig.match.NextGradeGame();
    rig.player.AwaitBoard();
    EXPECT_EQ(rig.Get<MatchPicture>().Target().GetNode().Alpha(), 1);
    EXPECT_TRUE(rig.game.CanPress("OnPauseButtonClick"));
}

TEST(GameScreen, GoesOnWhenAStoryVideoFailsOrShowsNoFrame) {
    for (const bool fails : {true, false}) {
        ScreenRig rig;
        rig.Play();
        rig.CompleteGrade();
        VideoPlayer& video = rig.FeaturePlayer();
        // In the second round the disabled player shows no frame, so the screen has to go on by
        // itself, which may take up to 8.5 seconds more. In the first round the clip is taken away
        // during the ending, and the result must follow within one second.
        video.SetEnabled(fails);
        rig.game.Press("OnGradeFinishNodeClick");
        rig.game.Wait(1);
        if (fails) {
            video.SetClip(nullptr);
            video.Play();
        }
        rig.game.Until(UIFormId::GameVictoryView, fails ? 1 : 8.5);
    }
}

TEST(GameScreen, PlaysAStoryThatIsNotOnTheDevice) {
    ScreenRig rig;
    // Offline before the attempt starts, so the story cannot be fetched. Its opening still counts
    // as played, the default texture stands in for the picture, and the ending leads to the result
    // within one second.
    rig.game.SetNetwork(false);
    rig.Play(3, 1);
    EXPECT_TRUE(GameEntry::Girls->IsStoryOpeningPlayed(1, 3));
    EXPECT_EQ(rig.Get<MatchPicture>().Target().GetTexture(), GameEntry::Picture->DefaultTexture());

    rig.CompleteGrade();
    rig.game.Press("OnGradeFinishNodeClick");
    rig.game.Until(UIFormId::GameVictoryView, 1);
}

TEST(GameScreen, ShowsAPictureThatArrivesDuringTheAttempt) {
    ScreenRig rig;
    rig.game.SetNetwork(false);
    rig.Play(3, 1);
    rig.game.SetNetwork(true);
    GameEntry::Picture->CheckAndLoadPictureAsset(rig.match.LevelPicID(), true);
    rig.game.Until([&] { return rig.Get<MatchPicture>().IsIdlePlaying(); }, "the idle video");
    EXPECT_NE(rig.Get<MatchPicture>().Target().GetTexture(), GameEntry::Picture->DefaultTexture());
}

TEST(GameScreen, AWonGradeAndItsGoldSurviveAKillAsTheResultOpens) {
    ScreenRig rig;
    rig.Play();
    rig.CompleteGrade();
    rig.game.Until(UIFormId::GameVictoryView);
    // Read with the result already open: by then the earnings must be saved, as a kill leaves no
    // chance to do so on the way out.
    const int gold = GameEntry::Currency->Get(CurrencyType::Gold);

    rig.game.Restart(Driver::Ending::Kill);
    EXPECT_EQ(GameEntry::Girls->GetGirlsGradeData(1, 1, 2)->FinishedLevel, 3);
    EXPECT_EQ(GameEntry::Currency->Get(CurrencyType::Gold), gold);
}

TEST(GameScreen, ADialogThatStopsTimeGivesWayToAResultOfTheSameFrame) {
    for (const UIFormId dialog : {UIFormId::GamePauseView, UIFormId::GameBuyPropItemView}) {
        ScreenRig rig;
        rig.Play();
        UIExtension::OpenUIForm(dialog);
        // No step of the game lies between the two calls, so both forms are asked for in one
        // frame. If the dialog stayed on top with time stopped, OnMenuClick could not lead home.
        rig.match.GameFaild(true);
        rig.game.Wait(1);
        rig.game.Press("OnMenuClick");
        rig.game.Until([&] { return rig.game.CanPress("OnStartButtonClick"); }, "the home screen");
    }
}

TEST(GameScreen, TheFinishButtonIsSpentByAPressThoughItSettlesNothingUntilTheNextAttempt) {
    ScreenRig rig;
    rig.Play();
    rig.game.Press("OnimgBtnClick");
    rig.game.Until(UIFormId::GameFailView, 1);
    rig.game.Wait(1);
    ASSERT_EQ(rig.game.Forms().size(), 3u);
    rig.game.Back();  // The pack that a loss offers.

    rig.match.RestartGame();
    rig.player.AwaitBoard();
    // With a stage passed, the press does not end the match, yet the button is used up until the
    // restart below.
    rig.match.GMCompleteLevel();
    rig.game.Press("OnimgBtnClick");
    EXPECT_TRUE(rig.match.IsGaming());
    EXPECT_FALSE(rig.game.CanPress("OnimgBtnClick"));

    rig.match.RestartGame();
    rig.player.AwaitBoard();
    EXPECT_TRUE(rig.game.CanPress("OnimgBtnClick"));
}

TEST(GameScreen, AsksAboutTheVoiceUntilItHasAnAnswer) {
    ScreenRig rig({.settings = {{Constant::Setting::DeepLinkIndexKey, 1}}});
    rig.Enter();
    rig.game.Until(UIFormId::SetVoiceView);
    rig.game.Wait(4);
    EXPECT_FALSE(rig.match.IsCanCollectTile()) << "The deal is over, but the question is not.";
    // Back unlocks the tiles but is no answer, so the next attempt asks again. OnCloseClick is an
    // answer, which mutes the video, and the attempt after it reaches the board without a
    // question.
    rig.game.Back();
    EXPECT_TRUE(rig.match.IsCanCollectTile());

    rig.match.RestartGame();
    rig.game.Until(UIFormId::SetVoiceView);
    rig.game.Press("OnCloseClick");
    rig.player.AwaitBoard();
    EXPECT_TRUE(rig.FeaturePlayer().IsMuted());

    rig.match.RestartGame();
    rig.player.AwaitBoard();
    rig.game.Press("OnVoiceClick");
    rig.game.Step();
    EXPECT_FALSE(rig.FeaturePlayer().IsMuted());
}

TEST(GameScreen, ShowsQueuedPicturesInOrderWheneverTheyAreAskedFor) {
    ScreenRig rig;
    rig.Play();
    PictureQueue& queue = rig.Get<PictureQueue>();
    const auto shows = [&](const char* picture) {
        return rig.Get<MatchPicture>().Target().GetTexture()->Name().find(picture) != std::string::npos;
    };
    // Taken before the tiles move away. A request made while they are coming back must not mistake
    // a halfway place for their home, which the last check would show.
    const Vec2 tilePlace = TileInfo::Board().front().center;

    queue.Request(1011);
    queue.Request(1013);
    rig.game.Until([&] { return shows("1011"); }, "the first picture");
    EXPECT_TRUE(rig.View().IsChangePic());
    EXPECT_FALSE(rig.match.IsCanCollectTile());
    rig.game.Until([&] { return !queue.IsChangePic(); }, "the queue to run empty");
    EXPECT_TRUE(shows("1013"));

    rig.game.Wait(0.2);
    queue.Request(1012);  // The tiles are on their way back.
    rig.player.AwaitBoard();
    EXPECT_TRUE(shows("1012"));
    EXPECT_FALSE(queue.IsChangePic());
    EXPECT_NEAR(TileInfo::Board().front().center.x, tilePlace.x, 0.01);
}

}  // namespace
}  // namespace keepsake
