#include "game/offers/track/LevelGiftItem.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

/// With the free rewards taken up to that level, but for one.
GameSetup AtLevel(int level, int exp, int unclaimed) {
    GameSetup setup{.settings = {{"LevelSaveKey", level}, {"ExpSvaeKey", exp}}};
    for (int claimed = 1; claimed <= level; ++claimed)
        if (claimed != unclaimed)
            setup.settings.push_back({Format("LevelGiftStatus_{0}", claimed), std::string("1,0,0")});
    return setup;
}

NodeInfo TopRowLevel(const PacksGame& game) {
    std::optional<NodeInfo> top;
    const float listTop = game.Get("_list").center.y - game.Get("_list").size.y / 2;
    for (const NodeInfo& node : game.Nodes(UIFormId::LevelGiftView))
        if (node.path.ends_with("_txtLevel") && node.center.y > listTop && (!top || node.center.y < top->center.y))
            top = node;
    return top.value();
}

TEST(LevelTrack, OpensAtTheLowestClaimableLevelOrElseThePlayers) {
    PacksGame game(AtLevel(30, 0, 4));
    game.Visit(UIFormId::LevelGiftView);
    EXPECT_EQ(TopRowLevel(game).text, "4");
    EXPECT_LT(game.Form(UIFormId::LevelGiftView).GetNode().FindAllInChildren<LevelGiftItem>().size(), 20u);

    const Vec2 row = TopRowLevel(game).center + Vec2(200, 0);
    game.Tap(row);
    game.ConfirmReward();
    game.Tap(row);
    EXPECT_EQ(game.Gold(), 30);
    game.Visit(UIFormId::LevelGiftView);
    EXPECT_EQ(TopRowLevel(game).text, "30");
}

TEST(LevelTrack, SellsATierOnce) {
    PacksGame game(AtLevel(2, 19, 0));
    game.Visit(UIFormId::LevelGiftView);
    game.BuyWith("OnPurchase2Click");
    EXPECT_EQ(game.Gold(), 50 + 60);
    EXPECT_FALSE(game.CanPress("OnPurchase2Click"));
    EXPECT_TRUE(game.CanPress("OnPurchase1Click"));
}

TEST(LevelTrack, MarksTheExperienceBetweenTwoRowsAndShowsItsFiguresForAMoment) {
    struct Case {
        int level, exp;
        std::string figures;
        float barLength;
    };
    for (const auto& [level, exp, figures, barLength] :
         {Case{2, 29, "29/44", 210}, Case{99, 12000, "12000/11820", 98 * 150}}) {
        PacksGame game(AtLevel(level, exp, 0));
        game.Visit(UIFormId::LevelGiftView);
        EXPECT_NEAR(game.Get("_imgExpBar").size.y, barLength, 1);

        game.Press("OnExpBarClick");
        game.Wait(1.8);
        EXPECT_TRUE(game.Shows(figures));
        game.Wait(0.3);
        EXPECT_FALSE(game.Shows(figures));

        game.Press("OnExpBarClick");
        game.Tap("Free");
        EXPECT_FALSE(game.Shows(figures));
    }
}

}  // namespace
}  // namespace keepsake
