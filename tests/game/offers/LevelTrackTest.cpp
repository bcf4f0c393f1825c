/*
 * Runs the level reward track twice over: as a player meets it, through the form, its taps and its
 * purchases, and as a bare list with its row pool, where offsets and counts can be checked to the
 * row. Game tests start from saved settings that fix level, experience and claimed rewards before
 * the form opens. List tests build a small layout whose sizes make the expected numbers easy to
 * work out: rows 100 high with gaps of 5 in a view of 800.
 */
#include <numeric>
#include <set>

#include "engine/scene/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/offers/track/LevelGiftItem.h"
#include "game/offers/track/LevelGiftItemPool.h"
#include "game/offers/track/LevelGiftScrollManager.h"
#include "tests/game/offers/PacksGame.h"

namespace keepsake {
namespace {

/// With the free rewards taken up to that level, but for one.
GameSetup AtLevel(int level, int exp, int unclaimed) {
    // The progress goes in as saved settings because the game reads it when it starts, so it must
    // be complete before PacksGame is constructed.
    GameSetup setup{.settings = {{"LevelSaveKey", level}, {"ExpSvaeKey", exp}}};
    // Levels count from 1, so an unclaimed of 0 matches none and leaves all the free rewards
    // taken.
    for (int claimed = 1; claimed <= level; ++claimed)
        if (claimed != unclaimed)
            setup.settings.push_back({Format("LevelGiftStatus_{0}", claimed), std::string("1,0,0")});
    return setup;
}

// Finds the level label nearest below the list's upper edge. Here y grows downwards, so the edge
// is the centre less half the height, and rows that have scrolled above it are passed over
// although their nodes may still exist. With no row in view, value() throws and the test fails
// there.
NodeInfo TopRowLevel(const PacksGame& game) {
    std::optional<NodeInfo> top;
    const float listTop = game.Get("List").center.y - game.Get("List").size.y / 2;
    for (const NodeInfo& node : game.Nodes(UIFormId::LevelGiftView))
        if (node.path.ends_with("_txtLevel") && node.center.y > listTop && (!top || node.center.y < top->center.y))
            top = node;
    return top.value();
}

TEST(LevelTrack, OpensAtTheLowestClaimableLevelOrElseThePlayers) {
    // Level 30 with level 4 left open: the list must open at 4, not at the player's own level.
    PacksGame game(AtLevel(30, 0, 4));
    game.Visit(UIFormId::LevelGiftView);
    EXPECT_EQ(TopRowLevel(game).text, "4");
    // Rows are bounded by the pool's cap, however long the track is.
    EXPECT_LE(game.Form(UIFormId::LevelGiftView).GetNode().FindAllInChildren<LevelGiftItem>().size(),
              1 + LevelGiftItemPool::DefaultMaxPoolSize);

    // The point lies to the right of the label, on the row itself. It is kept, since the second
    // tap must land on the same place and pay nothing more: the gold stays at 30.
    const Vec2 row = TopRowLevel(game).center + Vec2(200, 0);
    game.Tap(row);
    game.ConfirmReward();
    game.Tap(row);
    EXPECT_EQ(game.Gold(), 30);
    // With level 4 now taken nothing is left to claim, so the second visit falls back to the
    // player's level.
    game.Visit(UIFormId::LevelGiftView);
    EXPECT_EQ(TopRowLevel(game).text, "30");
}

TEST(LevelTrack, SellsATierOnce) {
    // The free rewards of both levels are already taken, so the gold counted below can come from
    // the purchase alone.
    PacksGame game(AtLevel(2, 19, 0));
    game.Visit(UIFormId::LevelGiftView);
    game.BuyWith("OnPurchase2Click");
    EXPECT_EQ(game.Gold(), 50 + 60);
    // Buying one tier must leave the other on sale.
    EXPECT_FALSE(game.CanPress("OnPurchase2Click"));
    EXPECT_TRUE(game.CanPress("OnPurchase1Click"));
}

TEST(LevelTrack, MarksTheExperienceBetweenTwoRowsAndShowsTheBarForAMoment) {
    struct Case {
        int level, exp;
        std::string figures;
        float barLength;
    };
    // Rows are 150 apart. At level 2 the bar covers one full gap and 0.4 of the next, 150 + 60 =
    // 210; that share is (29 - 19) / (44 - 19), not 29 / 44. In the second case the experience
    // exceeds its target, and the bar stops at the full 98 gaps instead of running past the last
    // row.
    for (const auto& [level, exp, figures, barLength] :
         {Case{2, 29, "29/44", 210}, Case{99, 12000, "12000/11820", 98 * 150}}) {
        PacksGame game(AtLevel(level, exp, 0));
        game.Visit(UIFormId::LevelGiftView);
        for (const char* part : {"_imgExpBar", "_imgExpBarBackground", "_txtExpProgress"})
            EXPECT_FALSE(game.Find(part)) << part << " is hidden until asked for.";

        game.Press("OnExpBarClick");
        EXPECT_NEAR(game.Get("_imgExpBar").size.y, barLength, 1);
        EXPECT_NEAR(game.Get("_imgExpBarBackground").size.y, 98 * 150, 1);
        // The two waits bracket the moment the bar goes: still there after 1.8 seconds, gone 0.3
        // later.
        game.Wait(1.8);
        EXPECT_TRUE(game.Shows(figures));
        game.Wait(0.3);
        EXPECT_FALSE(game.Shows(figures));
        EXPECT_FALSE(game.Find("_imgExpBar"));

        game.Press("OnExpBarClick");
        game.Tap(game.Get("_txtExpProgress").center);
        EXPECT_TRUE(game.Shows(figures)) << "A press on the bar keeps it.";
        game.Press("OnExpBarClick");
        EXPECT_FALSE(game.Shows(figures)) << "The button hides what it showed.";
        game.Press("OnExpBarClick");
        // A tap elsewhere on the form dismisses the bar as well.
        game.Tap("Free");
        EXPECT_FALSE(game.Shows(figures));
    }
}

/// A list of its own beside the game, with the figures of the screen's description.
class TrackList {
public:
    // Builds the list under the game's root and lets a frame pass before Initialize, which fills
    // the pool according to the size of the view. No data is set, so a test can look at the pool
    // before the first row is shown.
    explicit TrackList(TestGame& game) {
        Layouts::Define("TriedTrackList", R"(
            <Node script="ScrollView LevelGiftScrollManager" size="600 800" itemHeight="100" itemSpacing="5">
              <Node name="Level" bind="_itemTemplate" script="LevelGiftItem" size="600 100" active="false">
                <Label bind="_txtLevel" size="60 40"/>
              </Node>
            </Node>)");
        Node& node = Layouts::Instantiate("TriedTrackList", game.Root());
        game.Step();
        list = &node.Get<LevelGiftScrollManager>();
        scroll = &node.Get<ScrollView>();
        list->Initialize();
    }

    // Both point at components of a node in the game's scene and are not owned here, so the game
    // has to outlive this object.
    LevelGiftScrollManager* list;
    ScrollView* scroll;
};

std::vector<int> Levels(int count) {
    std::vector<int> levels(static_cast<size_t>(count));
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

TEST(LevelTrack, TheListMakesRowsOnlyForWhatIsInViewAndTwoMoreEachSide) {
    PacksGame game;
    TrackList track(game);
    LevelGiftScrollManager& list = *track.list;
    // Rows repeat at 105, so 800 / 105 = 7.6 gives the 8, and two spare rows on each side give the
    // 4.
    EXPECT_EQ(list.Pool().Count(), 10 + 8 + 1 + 4) << "Warmed up by the rows that fit, and the buffers.";

    list.SetData(Levels(100));
    // A hundred rows, 99 gaps and 50 at either end make 10595. Less the view of 800, the furthest
    // offset is 9795, the limit used further down.
    EXPECT_FLOAT_EQ(list.ContentHeight(), 100 * 100 + 50 + 5 * 99 + 50);
    EXPECT_EQ(list.FirstVisibleIndex(), 0);
    EXPECT_EQ(list.LastVisibleIndex(), 10);
    EXPECT_EQ(list.Pool().ActiveCount(), 11);
    EXPECT_EQ(list.VisibleItem(3)->GetNode().Position().x, 56);
    // Content hangs downwards from zero, so y falls by 105 a row. Indices start at 0 and levels at
    // 1: index 3 shows level 4.
    EXPECT_EQ(list.VisibleItem(3)->GetNode().Position().y, -50 - 105 * 3);
    EXPECT_EQ(list.VisibleItem(3)->CurrentLevel(), 4);

    struct Case {
        float offset;
        int first, last;
    };
    // At offset 1050 the rows start 50 lower, so the upper edge falls at 1000 / 105 = 9.5, row 9,
    // less two is 7. The lower edge falls at 1800 / 105 = 17.1, rounded up to 18, plus two is 20.
    // Near the ends the range is cut to 0 and 99. The last case jumps back from the far end, where
    // no row can be kept.
    for (const auto& [offset, first, last] : {Case{30, 0, 10}, Case{1050, 7, 20}, Case{9795, 90, 99}, Case{0, 0, 10}}) {
        track.scroll->SetOffset({0, offset});
        game.Step();
        EXPECT_EQ(list.FirstVisibleIndex(), first) << offset;
        EXPECT_EQ(list.LastVisibleIndex(), last) << offset;
        EXPECT_EQ(list.Pool().ActiveCount(), last - first + 1) << offset;
        // For a range that starts at 0 this asks for index -1, which must give null.
        EXPECT_FALSE(list.VisibleItem(first - 1)) << offset;
    }

    list.ScrollToLevel(50);
    EXPECT_NEAR(track.scroll->Offset().y, 105 * 49, 0.5f) << "The level's row at the top.";
    // Row 99 would need 105 * 99 = 10395, beyond the limit of 9795.
    list.ScrollToLevel(100);
    EXPECT_NEAR(track.scroll->Offset().y, 9795, 0.5f) << "As far as the end allows.";
    // No such level exists; the list must stay where it is.
    list.ScrollToLevel(101);
    EXPECT_NEAR(track.scroll->Offset().y, 9795, 0.5f);

    // The data shrinks while the view stands at the far end, so the old offset lies beyond the new
    // content. Three rows need 300 + 10 + 100 = 410, less than the view.
    list.SetData(Levels(3));
    game.Step();
    EXPECT_EQ(list.LastVisibleIndex(), 2) << "Once the view has come back within the shorter list.";
    EXPECT_EQ(list.Pool().ActiveCount(), 3);
    list.ScrollToLevel(3);
    EXPECT_EQ(track.scroll->Offset().y, 0) << "A list shorter than its view does not scroll.";
}

TEST(LevelTrack, ThePoolReusesItsRowsAndNeverHoldsMoreThanFifty) {
    PacksGame game;
    TrackList track(game);
    LevelGiftItemPool& pool = track.list->Pool();
    Node& parent = game.Root();

    LevelGiftItem& first = pool.GetItem(parent);
    first.UpdateDisplay(7, nullptr);
    pool.ReturnItem(first);
    // The second return is deliberate: were the row queued twice, two callers could be handed the
    // same one.
    pool.ReturnItem(first);
    EXPECT_EQ(first.CurrentLevel(), 0) << "Reset on its return.";
    EXPECT_FALSE(first.GetNode().ActiveSelf());
    const int made = pool.Count();
    std::set<LevelGiftItem*> handed;
    // Takes all the waiting rows and one more, which the pool has to make. A row queued twice
    // would leave the set one short.
    for (int i = 0; i <= made; ++i) handed.insert(&pool.GetItem(parent));
    EXPECT_EQ(handed.size(), static_cast<size_t>(made + 1)) << "A row returned twice is queued once.";

    pool.Warmup(1000);
    EXPECT_EQ(pool.Count(), 50);
    // Of the 50 rows 24 are in use by now, so 26 calls find an idle one and the other 34 must take
    // a row back, which still has to come out active.
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(pool.GetItem(parent).GetNode().ActiveSelf());
    EXPECT_EQ(pool.Count(), 50);
    EXPECT_EQ(pool.ActiveCount(), 50) << "Past the cap, rows in use are taken back.";

    pool.ReturnAllActiveItems();
    EXPECT_EQ(pool.ActiveCount(), 0);
}

}  // namespace
}  // namespace keepsake
