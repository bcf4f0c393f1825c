/*
 * Drives two kinds of guide through taps and presses and checks what stays reachable meanwhile.
 * The Tutorial fixture starts as a first-time player and waits for LevelGuideView, so its tests
 * begin with the guide already up. The CommonGuide tests enter a match themselves, queue steps in
 * CommonGuideManager and move on with NextGuideStep or a tap on the shade. A node that has its own
 * canvas counts as lifted.
 */
#include "engine/text/Label.h"
#include "game/gaming/guide/CommonGuideManager.h"
#include "game/gaming/guide/GuideComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "tests/scenarios/MatchScenario.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Null while it is hidden.
Ref<Node> ButtonOf(const Driver& game, std::string_view action) {
    for (const NodeInfo& info : game.Nodes())
        if (info.action == action) return info.node;
    return {};
}
Ref<Node> PauseButton(const Driver& game) {
    return ButtonOf(game, "OnPauseButtonClick");
}

class Tutorial : public MatchScenario {
protected:
    Tutorial() : MatchScenario({.player = Player::FirstTime}) { game.Until(UIFormId::LevelGuideView); }

    int SavedStep() { return game.Settings().GetInt(Constant::Setting::GuideCurStepSaveKey); }

    // Tile centres are measured from the top left with y downwards, the finger from the middle of
    // the screen with y upwards. A tile at (460, 540) therefore wants the finger at (100, 100), to
    // within one unit.
    void ExpectFingerOn(const TileInfo& tile) {
        const Node& finger = *game.Get("_finger").node;
        EXPECT_LT(glm::distance(finger.WorldPosition(), Vec2(tile.center.x - 360, 640 - tile.center.y)), 1);
    }
};

TEST_F(Tutorial, LeadsThroughTheFirstLevelAndIntoTheNextGrade) {
    const std::vector<TileInfo> lit = MatchPlayer::TappableTiles();
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_FALSE(PauseButton(game));
    EXPECT_TRUE(ButtonOf(game, "OnimgBtnClick")) << "A level guide hides only the pause button.";
    ExpectFingerOn(lit[0]);
    player.Tap(lit[1]);  // Any order will do.
    // The finger stays on the first tile not yet tapped, so the tap on lit[1] does not move it.
    // Once lit[0] is gone too, it skips to lit[2].
    ExpectFingerOn(lit[0]);
    player.Tap(lit[0]);
    ExpectFingerOn(lit[2]);
    player.Tap(lit[2]);
    EXPECT_FALSE(game.IsOpen(UIFormId::LevelGuideView));
    EXPECT_TRUE(game.CanPress("OnPauseButtonClick"));
    EXPECT_EQ(SavedStep(), 1);

    player.PlayToTheEnd();
    game.Until(UIFormId::GameVictoryView);
    game.Wait(0.5);
    game.Press("OnNextGradeClick");
    game.Until(UIFormId::PropGuideView);
    EXPECT_EQ(Match().CurGrade(), 2);
    EXPECT_FALSE(game.IsOpen(UIFormId::GameVictoryView));

    game.Wait(0.5);
    // Back must leave the introduction open, since its OK button is pressed next.
    game.Back();
    game.Press("OnOkClick");
    const PropItemData& draw = GameEntry::PropItem->GetPropItemData(PropItemType::Draw);
    EXPECT_TRUE(draw.isUnlock && draw.isInfint);
    EXPECT_EQ(draw.itemCount, 1);
    player.AwaitBoard();
    player.PlayTriple();
    EXPECT_FALSE(game.IsOpen(UIFormId::PropGuideView)) << "one introduction an attempt";
}

TEST_F(Tutorial, EndsAtATapOnTheShadeAndIntroducesEachBoosterOnce) {
    game.Tap(Vec2(360, 1200));
    // The guide had left exactly three tiles tappable, so more than three means that it is over.
    EXPECT_GT(MatchPlayer::TappableTiles().size(), 3u);
    for (const char* name : {"Set Aside", "Shuffle", "Magic", "Star"}) {
        Match().RestartGame();
        game.Until(UIFormId::PropGuideView);
        game.Wait(0.5);
        EXPECT_EQ(game.TextOf("_txtName"), name);
        game.Press("OnOkClick");
    }
    std::vector<int> types, counts;
    // Each introduction above has added one reward, and the first call hands over all four
    // together. The second finds nothing left to take.
    EXPECT_TRUE(GameEntry::Guide->TryTakeFirstPropReward(types, counts));
    EXPECT_THAT(types, ElementsAre(7, 8, 9, 10));
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(GameEntry::Guide->TryTakeFirstPropReward(types, counts));

    game.Restart();
    Enter(1);
    game.Wait(1);
    EXPECT_THAT(game.Forms(), ElementsAre(1016));
}

TEST_F(Tutorial, LeftHalfWayLeavesNoTileLiftedAndIsShownAgain) {
    // Taken before the exit, so that the same tiles can be checked after the match has been left.
    const TileList tiles = Board().UseTiles();
    Match().ExitGame(HomeTabType::Home, true);
    for (const auto& tile : tiles) EXPECT_FALSE(tile->GetNode().OwnCanvas());
    EXPECT_EQ(SavedStep(), 0);
    game.AwaitStart();
    GameEntry::Level->EnterLevel(1, 1, 1);
    game.Until(UIFormId::LevelGuideView);
    EXPECT_EQ(MatchPlayer::TappableTiles().size(), 3u);
}

class CommonGuide : public MatchScenario {};

TEST_F(CommonGuide, ShowsItsStepsInTurnAndGivesTheTargetsBack) {
    using enum CommonGuideMaskType;
    Enter();
    const Ref<Node> pause = PauseButton(game);
    auto& guide = CommonGuideManager::Instance();
    bool liftedBeforeShown = false;
    // Both callbacks hold references to locals of this test, so the steps that use them must be
    // over before it returns.
    const auto say = Callback<CommonGuideUIContent&>::Unowned([&](CommonGuideUIContent& content) {
        content.guideText->SetText("Look here");
        liftedBeforeShown = liftedBeforeShown || pause->OwnCanvas();
    });
    int shadeTaps = 0;
    const auto count = Callback<>::Unowned([&] { ++shadeTaps; });
    guide.AddCommonGuideData({.GuideTarget = pause,
                              .MaskType = AddSortLayerWithOutRaycaster,
                              .EnableBgBtn = true,
                              .BgClickCallback = count,
                              .OnViewShow = say});
    guide.AddCommonGuideData({.OnViewShow = say});  // It has no target, so the shade goes on listening.
    for (const auto type : {CopyWithoutRaycaster, CopyWithRaycaster})
        guide.AddCommonGuideData({.GuideTarget = pause, .MaskType = type, .EnableBgBtn = true});
    guide.AddCommonGuideData({.GuideTarget = pause});
    guide.AddCommonGuideData({.EnableBgBtn = true});  // Nor does this one, so the shade stays deaf.
    guide.NextGuideStep();
    game.Step(3);
    EXPECT_TRUE(game.Shows("Look here"));
    EXPECT_TRUE(pause->OwnCanvas());
    EXPECT_FALSE(liftedBeforeShown) << "A step is shown before its target is lifted.";
    EXPECT_FALSE(game.CanPress("OnPauseButtonClick"));
    guide.HoldGuide();
    game.Step();
    EXPECT_FALSE(game.Shows("Look here"));

    // The first tap leaves step 1, which still listens while held, for step 2, where the shade
    // covers the button. The second brings CopyWithoutRaycaster, which cannot be pressed either,
    // and the third CopyWithRaycaster, which can. The fourth reaches the step without EnableBgBtn,
    // so the fifth changes nothing and the button stays pressable.
    for (const bool pressable : {false, false, true, true, true}) {
        game.Tap(Vec2(360, 900));
        game.Step(3);
        EXPECT_EQ(game.CanPress("OnPauseButtonClick"), pressable);
        EXPECT_THAT(MatchPlayer::TappableTiles(), IsEmpty());
    }
    // Only the first step carries this callback, though later steps were tapped away as well.
    EXPECT_EQ(shadeTaps, 1);
    guide.NextGuideStep();
    game.Step(3);
    game.Tap(Vec2(360, 900));
    game.Step(3);
    EXPECT_TRUE(game.IsOpen(UIFormId::CommonGuideView));
    // The last step has no target, so the button lifted for the step before must have been given
    // back.
    EXPECT_FALSE(pause->OwnCanvas());
    guide.NextGuideStep();
    EXPECT_FALSE(game.IsOpen(UIFormId::CommonGuideView));
    EXPECT_TRUE(game.CanPress("OnPauseButtonClick"));
}

TEST_F(CommonGuide, LiftsTheOtherTargetsOnlyWhenAskedTo) {
    Enter();
    const Ref<Node> pause = PauseButton(game), finish = ButtonOf(game, "OnimgBtnClick");
    auto& guide = CommonGuideManager::Instance();
    for (const bool lift : {false, true}) {
        guide.AddCommonGuideData({.GuideTarget = pause, .OtherGuideTarget = {finish}, .IsAddOtherTarget = lift});
        guide.NextGuideStep();
        game.Step(3);
        EXPECT_TRUE(pause->OwnCanvas());
        // The second target is passed in both rounds, so IsAddOtherTarget alone decides whether it
        // is lifted.
        EXPECT_EQ(finish->OwnCanvas().has_value(), lift);
        EXPECT_EQ(game.CanPress("OnimgBtnClick"), lift);
        guide.ClearGuide();
        game.Step();
        EXPECT_FALSE(finish->OwnCanvas());
    }
}

}  // namespace
}  // namespace keepsake
