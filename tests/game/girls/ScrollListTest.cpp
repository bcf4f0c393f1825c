#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/list/HorizontalScrollList.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

RecyclingList& MakeView(Node& parent) {
    Layouts::Define("Strip", R"(<RecyclingList axis="x" size="300 100" spacing="10" padding="20 0">
                                  <Node size="100"/>
                                </RecyclingList>)");
    return Layouts::Instantiate("Strip", parent).Get<RecyclingList>();
}

/// A view of 300 on the letters a to j, which are 100 wide and 10 apart, after a padding of 20.
class ScrollList : public testing::Test {
protected:
    ScrollList() {
        list.onRenderItem.Add({&list, [this](Node& item, char letter, bool isFresh) {
                                   item.SetName({letter});
                                   if (isFresh) drawn += letter;
                               }});
        list.AddRange({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'});
    }

    /// Each as its letter and its left edge.
    std::vector<std::string> Shown() {
        stage.Step();
        std::vector<std::string> shown;
        for (const auto& [index, node] : view.ShownItems())
            shown.push_back(node->Name() + std::to_string(std::lround(node->WorldRect().x + 150)));
        return shown;
    }

    TestStage stage;
    RecyclingList& view = MakeView(stage.Root());
    HorizontalScrollList<char> list{view};
    std::string drawn;
};

TEST_F(ScrollList, DrawsWhatComesIntoViewAndStopsAtTheEnds) {
    EXPECT_THAT(Shown(), ElementsAre("a20", "b130", "c240"));
    EXPECT_EQ(list.GetDistanceToEnd(), Vec2(830, 0));
    list.ScrollToItem(1);
    EXPECT_THAT(Shown(), ElementsAre("b0", "c110", "d220"));
    EXPECT_EQ(drawn, "abcd");
    EXPECT_EQ(list.GetInPosMinItem(), 2);

    bool hasArrived = false;
    list.ScrollToItemLerp(4, 0.2f, true, {&list, [&] { hasArrived = true; }});
    stage.Step(15);
    EXPECT_TRUE(hasArrived);
    EXPECT_THAT(Shown(), ElementsAre("d-90", "e20", "f130", "g240"));

    list.ScrollToItem(99);
    EXPECT_EQ(Shown().back(), "j180");
    list.Clear();
    EXPECT_EQ(list.GetInPosMinItem(), std::nullopt);
}

TEST_F(ScrollList, ReportsAFramesChangesOnceAndMakesRoomForAnItemThatGrows) {
    stage.Step();
    std::string heard;
    list.onRebuildContent.Add({&list, [&] { heard += "rebuilt "; }});
    list.onRefresh.Add({&list, [&] { heard += "refreshed "; }});
    list.Add('k');
    list.Add('l');
    stage.Step(3);
    EXPECT_EQ(std::exchange(heard, {}), "rebuilt refreshed ");
    list.ScrollToPosition(10);
    stage.Step(3);
    EXPECT_EQ(std::exchange(heard, {}), "refreshed ");

    list.GetShownItemByItemIndex(0)->SetWidth(150);
    EXPECT_THAT(Shown(), ElementsAre("a10", "b170", "c280"));
    stage.Step();
    EXPECT_EQ(heard, "rebuilt refreshed ");
}

TEST_F(ScrollList, KeepsWhatIsInViewInPlaceWhenEntriesChangeInFrontOfIt) {
    list.ScrollToPosition(380);
    ASSERT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    list.Insert(1, 'x');
    EXPECT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('a'));
    EXPECT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('d'));
    EXPECT_THAT(Shown(), ElementsAre("c-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('f'));
    EXPECT_THAT(Shown(), ElementsAre("c-30", "e80", "g190"));

    EXPECT_FALSE(list.Remove('z'));
    EXPECT_THROW(list.RemoveAt(list.ItemCount()), std::out_of_range);
    EXPECT_THAT(list.GetDatasCopy(), ElementsAre('x', 'b', 'c', 'e', 'g', 'h', 'i', 'j'));
}

}  // namespace
}  // namespace keepsake
