/*
 * Scrolls recycling lists of up to ten thousand entries and checks that a small pool of items
 * covers the view at every offset tried. Both kinds of list report through a fill callback, and
 * the fixture records the order of the fills and which entry an item last received. The helpers
 * compare that record with where the items stand. Exact refills are checked by draining the record
 * before or after a movement.
 */
#include <set>

#include "engine/core/Format.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/lists/CorvaneScrollList.h"
#include "framework/ui/lists/CorvaneUIGridList.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far more than the 18 items of a pool, so a list that made one item per entry would fail.
constexpr int Entries = 10'000;

/// Lists of three items of 100 to a line, in a view that is 400 long.
struct ListsTest : WidgetTest {
    void Fill(Node& item, int index) {
        filled.push_back(index);
        entryOf[&item] = index;
    }
    // Hands over the fills since the last call and empties the record, so a check sees only what
    // the latest step caused.
    std::vector<int> TakeFilled() { return std::exchange(filled, {}); }

    /// Each entry in view is shown, in its own place, by exactly one item that was filled for it.
    void ExpectViewFilled(Node& list, int count) {
        ScrollView& scroll = list.Get<ScrollView>();
        const int axis = scroll.Axis() == Axes::X ? 0 : 1;
        std::multiset<int> shown;
        for (Node& item : scroll.Content().Children()) {
            if (!item.ActiveSelf()) continue;
            const Vec2 place = glm::abs(item.Position()) / 100.0f;
            EXPECT_EQ(entryOf.at(&item), place[axis] * 3 + place[1 - axis]);
            shown.insert(entryOf.at(&item));
        }
        const float offset = std::max(scroll.Offset()[axis], 0.0f);
        for (int entry = FloorToInt(offset / 100) * 3; entry < std::min(CeilToInt(offset / 100 + 4) * 3, count);
             ++entry)
            EXPECT_EQ(shown.count(entry), 1u) << entry << " at " << offset;
    }

    /// Flings it on and back, and then on at its very end, checking every frame of the glide.
    void FlingThrough(Node& list, Vec2 onwards) {
        ScrollView& scroll = list.Get<ScrollView>();
        const auto fling = [&](Vec2 way) {
            Swipe(way * -150.0f, way * 150.0f, 2);
            for (int frame = 0; frame < 120; ++frame) {
                Step();
                ExpectViewFilled(list, Entries);
            }
        };
        fling(onwards);
        fling(onwards);
        EXPECT_GT(glm::length(scroll.Offset()), 2000);
        fling(-onwards);
        // Close to the end on either axis: x is measured from the left and y from the bottom, so
        // one call serves both directions. The fling that follows then runs into the end.
        scroll.SetNormalizedPosition({0.999f, 0.001f});
        fling(onwards);
        // The view holds four lines and the pool two more, so 6 * 3 = 18. The item named 9999
        // proves that the last entry was reached.
        EXPECT_EQ(scroll.Content().ChildCount(), 18);
        EXPECT_NE(scroll.Content().FindChild("9999"), nullptr);
    }

    CorvaneUIGridList& Grid(std::string_view tag, std::string_view size) {
        return Load(Format(R"(<{0} size="{1}"><Node name="Viewport" stretch="both">
            <Node name="Content"/><Image name="item" size="100"/></Node></{0}>)",
                           tag, size))
            .Get<CorvaneUIGridList>();
    }

    CorvaneScrollList& List(std::string_view attributes, std::string_view itemSize = "100") {
        Node& node = Load(Format(R"(<CorvaneScrollList {0}>
            <Image script="UICell" bind="_item" size="{1}" active="false"/></CorvaneScrollList>)",
                                 attributes, itemSize));
        auto& list = node.Get<CorvaneScrollList>();
        // Besides recording the fill, this checks that the cell passed along belongs to the same
        // item.
        list.onCellForRowAtIndexPath = {this, [this](int index, Node& item, UICell* cell) {
                                            EXPECT_EQ(cell, item.Find<UICell>());
                                            Fill(item, index);
                                        }};
        return list;
    }

    const CorvaneUIGridList::UpdateListItemEvent fill{this, &ListsTest::Fill};
    std::vector<int> filled;
    std::map<const Node*, int> entryOf;
};

TEST_F(ListsTest, GridsShowTenThousandEntriesWithEighteenItems) {
    auto& vertical = Grid("CorvaneUIVertical", "300 400");
    // Cell size, then columns and rows in view: the vertical grid is 3 by 4 and the horizontal one
    // 4 by 3.
    vertical.Init(100, 100, 3, 4);
    vertical.InitList(Entries, fill);
    FlingThrough(vertical.GetNode(), {0, 1});

    auto& horizontal = Grid("CorvaneUIHorizontal", "400 300");
    horizontal.Init(100, 100, 4, 3);
    horizontal.InitList(Entries, fill);
    FlingThrough(horizontal.GetNode(), {-1, 0});
}

TEST_F(ListsTest, GridRefillsOnlyWhatEntersAndKeepsItsPlaceOnRefresh) {
    auto& grid = Grid("CorvaneUIVertical", "300 400");
    grid.Init(100, 100, 3, 4);
    grid.InitList(100, fill);
    ScrollView& scroll = grid.GetNode().Get<ScrollView>();
    EXPECT_EQ(TakeFilled().size(), 18u);
    Swipe({0, 0}, {0, 90}, 3, 30);
    EXPECT_THAT(TakeFilled(), IsEmpty());
    Swipe({0, 0}, {0, 60}, 3, 30);
    EXPECT_THAT(TakeFilled(), ElementsAre(18, 19, 20));

    grid.Refresh(100, fill);
    EXPECT_EQ(TakeFilled().front(), 3);
    grid.SetOffset(4, 10);
    grid.InitList(100, fill);
    EXPECT_EQ(scroll.Offset().y, 0);
    EXPECT_EQ(scroll.Content().Size().y, 3400 + 33 * 10);
    EXPECT_EQ(grid.GetPos(4), Vec2(104, -110));
    grid.Refresh(2, fill);
    EXPECT_EQ(std::ranges::count_if(scroll.Content().Children(), &Node::ActiveSelf), 2);

    grid.Refresh(-1, fill);
    // Both bad calls are refused with a message, and the InitList after them must cope without
    // adding a third.
    grid.Init(100, 100, 0, 4);
    grid.InitList(5, fill);
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("Invalid list index range!", "Row and column counts must not be zero!"));
}

TEST_F(ListsTest, ScrollListShowsTenThousandEntriesWithEighteenItems) {
    auto& vertical = List(R"(size="300 400" maxPerLine="3" sort="true")");
    vertical.SetChildCount(Entries);
    FlingThrough(vertical.GetNode(), {0, 1});
    EXPECT_EQ(vertical.MoveType(), CorvaneScrollList::SMoveType::Up);

    auto& horizontal = List(R"(size="400 300" maxPerLine="3" arrangement="horizontal")");
    horizontal.SetChildCount(Entries);
    FlingThrough(horizontal.GetNode(), {-1, 0});
}

TEST_F(ListsTest, ScrollListRefillsOnlyWhatEntersAndSortsIt) {
    auto& list = List(R"(size="300 400" maxPerLine="3" sort="true")");
    Node& content = list.ScrollRect().Content();
    list.SetChildCount(7);
    // With fewer entries than the pool can hold, only as many items are made as there are entries.
    EXPECT_EQ(content.ChildCount(), 7);
    list.SetChildCount(100);
    TakeFilled();
    Swipe({0, 0}, {0, 120}, 3, 30);
    EXPECT_THAT(TakeFilled(), ElementsAre(18, 19, 20));
    // With sort on, a recycled item also moves among its siblings: entry 20 is now last, and after
    // scrolling back entry 2 is third again.
    EXPECT_EQ(content.Child(17).Name(), "20");
    Swipe({0, 0}, {0, -60}, 3, 30);
    EXPECT_THAT(TakeFilled(), ElementsAre(0, 1, 2));
    EXPECT_EQ(content.Child(2).Name(), "2");

    // A rebuild leaves spare children, which sorting then mixes with the pool.
    list.SetChildCount(4);
    list.ReBuild();
    list.SetChildCount(100);
    ExpectViewFilled(list.GetNode(), 100);
}

TEST_F(ListsTest, ScrollListTakesItsLayoutByNumberAndShowsTheLinesItIsToldTo) {
    auto& list = List(R"(size="300 400" maxPerLine="3")");
    Node& content = list.ScrollRect().Content();
    list.SetChildCount(30);
    // 0 stands for the horizontal arrangement and 1 for the middle. Three items of 100 in a height
    // of 400 leave 50 above, so entry 1 is at -(50 + 100) = -150.
    list.SetArrangement(0);
    list.SetVerticle(1);
    list.ReBuild();
    EXPECT_EQ(list.ScrollRect().Axis(), Axes::X);
    EXPECT_EQ(content.FindChild("1")->Position(), Vec2(0, -150));
    TakeFilled();

    // The pool covers five columns: from the third on, those of entries 15 to 20 come into it.
    list.UpdateRectItem(2, false);
    EXPECT_THAT(TakeFilled(), ElementsAre(15, 16, 17, 18, 19, 20));
    // The items of the first two columns were reused and renamed, so no child is called 0 any
    // more.
    EXPECT_FALSE(content.FindChild("0"));
    list.ResetChildren();
    EXPECT_EQ(std::ranges::count_if(content.Children(), &Node::ActiveSelf), 0);
}

TEST_F(ListsTest, ScrollListJumpsAndKeepsItsEndInView) {
    for (const int index : {0, 5}) {
        auto& empty = List(R"(size="300 400" maxPerLine="3")");
        // Free movement does not pull the content back to its bounds, so a wrong position would
        // stay visible here.
        empty.ScrollRect().SetMovement(ScrollMovement::Free);
        empty.JumpToViewItem(index, false);  // No lines to divide by.
        EXPECT_EQ(empty.GetCutContentPosition(), Vec2(0)) << index;
        empty.GetNode().Destroy();
    }
    auto& list = List(R"(size="300 400" maxPerLine="3")");
    list.JumpToViewItem(5, false);
    EXPECT_EQ(list.GetCutContentPosition(), Vec2(0));
    list.SetChildCount(90);
    for (const auto& [index, y] : {std::pair(30, 850), {0, 0}, {89, 2600}}) {
        list.JumpToViewItem(index, 0.5);
        EXPECT_EQ(list.GetCutContentPosition().y, y);
        ExpectViewFilled(list.GetNode(), 90);
    }
    list.SetChildCount(30);
    // Ten lines are left, so the old offset of 2600 lies past the end and is drawn back to 1000 -
    // 400.
    EXPECT_EQ(list.GetCutContentPosition().y, 600);
    ExpectViewFilled(list.GetNode(), 30);
    list.JumpToViewItem(15, false);
    EXPECT_EQ(list.GetCutContentPosition().y, 300);
    list.BackBottom();
    ExpectViewFilled(list.GetNode(), 30);
    list.SetChildCount(-5);
    EXPECT_EQ(list.ChildCount(), 0);
}

TEST_F(ListsTest, ScrollListFitsAndAlignsItsItems) {
    struct Case {
        const char *attributes, *item;
        Vec2 size, second;
    };
    // In order: the spare 200 is spread over three gaps; four items of 200 shrink to 150 with
    // their height in proportion; the margin narrows the item to 580 and entry 1 is at 5 + 100 +
    // 10 down; right alignment gives 600 - 10 - 100 = 490; two centred columns start at 200, so
    // the second is at 300.
    for (const auto& [attributes, item, size, second] : {
             Case{R"(maxPerLine="4")", "100", {100, 100}, {100 + 200 / 3.0f, 0}},
             Case{R"(maxPerLine="4")", "200 100", {150, 75}, {150, 0}},
             Case{R"(marginLeft="20" marginTop="5" rowSpace="10")", "700 100", {580, 100}, {20, -115}},
             Case{R"(maxPerLine="2" autoLayout="false" horizontalAlign="right" marginRight="10")",
                  "100",
                  {100, 100},
                  {490, 0}},
             Case{R"(arrangement="horizontal" verticalAlign="middle" horizontalCenter="true")",
                  "100",
                  {100, 100},
                  {300, -150}},
         }) {
        auto& list = List(Format(R"(size="600 400" childCount="2" {0})", attributes), item);
        const Node& shown = *list.ScrollRect().Content().FindChild("1");
        EXPECT_EQ(shown.Size(), size) << attributes;
        EXPECT_LT(glm::distance(shown.Position(), second), 0.01f) << attributes;
    }
}

}  // namespace

}  // namespace keepsake
