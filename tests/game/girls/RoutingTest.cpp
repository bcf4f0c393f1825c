/*
 * Checks how the game decides which girl is shown on which route, and that the decision is kept.
 * Route builds a fresh GirlsResourceRegionData over the running game's tables and settings, so a
 * test sets those first and then calls it. For a new player the order comes from the region rows;
 * afterwards the saved order and routes win. A save that cannot be used raises GirlsConfigError,
 * and the last test shows what a player sees of that at the start.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "game/data/Constant.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/girls/roster/GirlsConfigError.h"
#include "runtime/localization/LocalizationComponent.h"
#include "runtime/tables/DataTableComponent.h"
#include "tests/game/TestGame.h"

namespace keepsake {
namespace {

constexpr char OrderKey[] = "GirlsResourceRegion.Order";
constexpr char RoutesKey[] = "GirlsResourceRegion.Routes";

/// Routes afresh in a running game, whose tables and settings a test may change first.
class Routing : public testing::Test {
protected:
    /// Rows of "id languages order enable version platform group".
    void SetRegions(std::string rows) {
        // Each space becomes a column separator, so no field may contain one. The space that opens
        // a row gives it its empty first column.
        std::ranges::replace(rows, ' ', '\t');
        GameEntry::DataTable->GetTable<CorvaneResourceRegionInfo>().Parse(rows, TableEncoding::Text);
    }
    void BecomeNewPlayer(int deepLinkIndex) {
        // This removes the saved order too, so that the next Route has to decide anew.
        game.Settings().RemoveAll();
        *Constant::IsFirstGame = true;
        *Constant::DeepLinkIndex = deepLinkIndex;
    }
    void SaveOrder(const std::string& order, const std::string& routes) {
        game.Settings().SetString(OrderKey, order);
        game.Settings().SetString(RoutesKey, routes);
    }
    // Returns the girls in route order and checks on the way that both lookups are inverses and
    // that the saved text agrees. For "4|2|1|3", route 1 shows girl 4 and girl 4 leads back to
    // route 1.
    std::string Route() {
        GirlsResourceRegionData routing;
        routing.Init();
        std::vector<int> order;
        for (const int route : {1, 2, 3, 4}) {
            order.push_back(routing.GetDisplayGirlsID(route));
            EXPECT_EQ(routing.GetRouteGirlsID(order.back()), route);
        }
        EXPECT_EQ(game.Settings().GetString(OrderKey), Join(order, "|"));
        return Join(order, "|");
    }

    TestGame game;
};

TEST_F(Routing, ANewPlayerGetsTheNewestRowThatFits) {
    struct Case {
        int deepLinkIndex;
        std::string rows;
        std::string order;
    };
    // Language and platform match in any letter case, the higher version wins, and "4,2" is filled
    // up to 4|2|1|3. An order naming girl 9 is passed over. The plain 1|2|3|4 remains for a "*" in
    // the deep group, a deep link index of 2, two rows of equal version, a row switched off or for
    // another platform, and a repeated girl.
    const Case cases[] = {
        {1, " 1 German,english 4,2 1 2 android NewDeep\n 2 English 3 1 1 Android NewDeep", "4|2|1|3"},
        {0, " 1 German 2 1 1 Android NewNormal\n 2 * 3 1 1 Android NewNormal", "3|1|2|4"},
        {0, " 1 English 9 1 1 Android NewNormal\n 2 * 3 1 1 Android NewNormal", "3|1|2|4"},
        {1, " 1 * 3 1 1 Android NewDeep", "1|2|3|4"},
        {2, " 1 English 3 1 1 Android NewDeep\n 2 English 3 1 1 Android NewNormal", "1|2|3|4"},
        {1, " 1 English 3 1 1 Android NewDeep\n 2 English 4 1 1 Android NewDeep", "1|2|3|4"},
        {1, " 1 English 3 0 1 Android NewDeep\n 2 English 4 1 1 iOS NewDeep", "1|2|3|4"},
        {1, " 1 English 3,3 1 1 Android NewDeep", "1|2|3|4"},
    };
    for (const auto& [deepLinkIndex, rows, order] : cases) {
        BecomeNewPlayer(deepLinkIndex);
        SetRegions(rows);
        EXPECT_EQ(Route(), order) << rows;
    }
}

TEST_F(Routing, TheFirstOrderOutlastsLanguageAndTableAndOnlyGrows) {
    BecomeNewPlayer(0);
    GameEntry::Localization->SetLanguage(Language::Japanese);
    EXPECT_EQ(Route(), "1|3|2|4");

    GameEntry::Localization->SetLanguage(Language::Spanish);
    // A new player could be given this row, but an order is already saved, so neither the table
    // nor the language may alter it.
    SetRegions(" 1 Japanese 4,3,2,1 1 2 Android NewNormal");
    EXPECT_EQ(Route(), "1|3|2|4");

    SaveOrder("2|1", "1|2");
    // The saved pair keeps routes 1 and 2, the two girls it lacks take routes 3 and 4, and the
    // longer route list is saved as well.
    EXPECT_EQ(Route(), "2|1|4|3");
    EXPECT_EQ(game.Settings().GetString(RoutesKey), "1|2|3|4");
}

TEST_F(Routing, AnUnusableSaveStopsTheStartAndIsLeftAlone) {
    // Makes the last case below fail: a short but consistent save would otherwise just grow, as in
    // the test above.
    GameEntry::DataTable->GetTable<CorvaneGirlsInfo>().Edit(453).DeepPictures = 0;
    struct Case {
        std::string order, routes, error;
    };
    // The first four are malformed: not a number, a girl twice, fewer girls than routes, and
    // nothing at all. The fifth names a girl that does not exist.
    const Case cases[] = {
        {"1|x|3|4", "1|2|3|4", "girl show index is fail"},      {"1|1|3|4", "1|2|3|4", "girl show index is fail"},
        {"1|2|3", "1|2|3|4", "girl show index is fail"},        {"", "", "girl show index is fail"},
        {"1|2|3|7", "1|2|3|4", "girl config is rep or remove"}, {"1|2|3", "1|2|3", "new girl config not complate"},
    };
    for (const auto& [order, routes, error] : cases) {
        SaveOrder(order, routes);
        // Read after the test's own save, so that any write by the failing Init would show as a
        // new revision.
        const uint64_t revision = game.Settings().Revision();
        EXPECT_THAT([this] { Route(); }, testing::ThrowsMessage<GirlsConfigError>(testing::StartsWith(error))) << order;
        EXPECT_EQ(game.Settings().Revision(), revision);
    }
}

TEST(DamagedRouting, LeavesANoticeOnTheLoadingScreen) {
    // The bad save has to be there before the game starts, which is why this test does without the
    // fixture and its started game.
    TestGame game({.settings = {{OrderKey, "1|x"}}, .start = false});
    game.Wait(10);
    EXPECT_FALSE(game.IsInMainProcedure());
    EXPECT_TRUE(game.Find("_noticeText"));
    EXPECT_THAT(game.TakeProblems(), testing::ElementsAre(testing::HasSubstr("girl show index is fail")));
}

}  // namespace
}  // namespace keepsake
