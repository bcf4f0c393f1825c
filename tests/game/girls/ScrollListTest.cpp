/*
 * Checks a horizontal list that keeps scene nodes only for the entries in view and reuses them as
 * it scrolls. Changes to the entries or the position are gathered and take effect in the next
 * frame's pass, so the tests step the stage before they look. The fixture writes each drawing and
 * each reuse into one string, which makes their order testable along with their number. Expected
 * positions follow from the item width, the gap and the padding.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/girls/list/HorizontalScrollList.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

/// A view of 300 by 100 in the middle of the screen, with a hidden template of that width.
ScrollView& MakeView(Node& parent, int itemWidth) {
    // The width is part of the name, so views with different item widths do not share a layout.
    const std::string name = "Strip" + std::to_string(itemWidth);
    Layouts::Define(name, R"(<ScrollView axis="x" size="300 100">
                               <Node name="Content"/>
                               <Node name="Template" size=")" +
                              std::to_string(itemWidth) + R"( 100"/>
                             </ScrollView>)");
    Node& view = Layouts::Instantiate(name, parent);
    return view.Get<ScrollView>();
}

std::vector<int> Entries(int from, int to) {
    std::vector<int> entries;
    for (int entry = from; entry < to; ++entry) entries.push_back(entry);
    return entries;
}

/// The letters a to j, 100 wide and 10 apart, after a padding of 20.
class ScrollList : public testing::Test {
protected:
    ScrollList() {
        // A letter stands for a drawing, with an apostrophe if the entry came back to the item
        // that already showed it.
        list.onRenderItem.Add({&list, [this](Item&, char letter, bool isFresh) {
                                   heard += letter;
                                   if (!isFresh) heard += '\'';
                                   heard += ' ';
                               }});
        // Called while the item still has its old name and entry, so "(item_0 a)" tells whose item
        // is being taken over.
        list.onItemBeforeReuse.Add(
            {&list, [this](Item& item) { heard += "(" + item.GetNode().Name() + " " + item.data + ") "; }});
        // Added after the handlers, so that the first drawings are heard as well.
        list.AddRange({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'});
    }
    using Item = ScrollListItem<char>;

    /// After a frame: each as its letter and its left edge in the view.
    std::vector<std::string> Shown() {
        stage.Step();
        std::vector<std::string> shown;
        for (const auto& [model, item] : list.GetShowWingItems())
            shown.push_back(item->data + std::to_string(std::lround(item->GetNode().WorldRect().x + 150)));
        return shown;
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& [model, item] : list.GetShowWingItems()) names.push_back(item->GetNode().Name());
        return names;
    }
    // Counts the hidden items waiting for reuse too, not just those in view.
    int Items() const { return list.scrollRect().Content().ChildCount(); }

    // Each of these four is built from those before it, so their order must stay.
    TestStage stage;
    ScrollView& view = MakeView(stage.Root(), 100);
    Node& itemTemplate = *view.GetNode().FindChild("Template");
    HorizontalScrollList<char> list{view, itemTemplate, HorizontalLayoutSettings{20, 20, 10}};
    std::string heard;
};

TEST_F(ScrollList, ShowsFromTheEntryWhoseRightEdgeReachesTheViewsStart) {
    struct Case {
        float x;
        std::vector<std::string> shown;
    };
    // The right edge of a is at 20 + 100 = 120. Scrolled to 120 it still touches the start and is
    // shown at -100; at 121 the list begins with b.
    for (const auto& [x, shown] : {Case{0, {"a20", "b130", "c240"}}, Case{120, {"a-100", "b10", "c120", "d230"}},
                                   Case{121, {"b9", "c119", "d229"}}, Case{130, {"b0", "c110", "d220"}}}) {
        list.ScrollToPosition({x, 0});
        EXPECT_EQ(Shown(), shown) << x;
    }
    EXPECT_EQ(list.LastStartIndex(), 1);
}

TEST_F(ScrollList, TakesNewItemsBeforeTheLeftoversAndRenamesThoseItReuses) {
    EXPECT_THAT(Shown(), ElementsAre("a20", "b130", "c240"));
    EXPECT_THAT(ShownNames(), ElementsAre("item_0", "item_1", "item_2"));
    EXPECT_EQ(std::exchange(heard, {}), "a b c ");

    list.ScrollToPosition({121, 0});
    Shown();
    EXPECT_EQ(std::exchange(heard, {}), "d ") << "drawn on a new item, as a's is not yet free";
    EXPECT_EQ(Items(), 4);

    list.ScrollToPosition({231, 0});
    Shown();
    // Now b has left too, as its right edge is at 230. The item of a became free after the last
    // pass, so e takes it and it is renamed item_4.
    EXPECT_EQ(std::exchange(heard, {}), "(item_0 a) e ");
    EXPECT_THAT(ShownNames(), ElementsAre("item_2", "item_3", "item_4"));

    // d and e come back to their own items, which stayed in the pool.
    list.ScrollToPosition({0, 0});
    Shown();
    // The item of a now belongs to e, so a takes the one b had, and b in turn needs a fifth.
    EXPECT_EQ(std::exchange(heard, {}), "(item_1 b) a b ");
    EXPECT_EQ(Items(), 5);
    list.ScrollToPosition({231, 0});
    Shown();
    EXPECT_EQ(heard, "d' e' ");
    EXPECT_THAT(ShownNames(), ElementsAre("item_2", "item_3", "item_4"));
}

TEST(ScrollListPool, KeepsTwentyHiddenItemsAndDestroysTheRest) {
    TestStage stage;
    ScrollView& view = MakeView(stage.Root(), 10);
    HorizontalScrollList<int> list(view, *view.GetNode().FindChild("Template"));
    std::vector<int> fresh, returning;
    list.onRenderItem.Add({&list, [&](ScrollListItem<int>&, int entry, bool isFresh) {
                               (isFresh ? fresh : returning).push_back(entry);
                           }});
    list.AddRange(Entries(0, 100));
    const auto count = [&](bool active) {
        return std::ranges::count(view.Content().Children(), active, &Node::ActiveSelf);
    };
    stage.Step();
    // Items 10 wide with no gap fill 300 exactly: entries 0 to 29, while 30 would begin on the far
    // edge.
    ASSERT_EQ(count(true), 30);

    // Into view come 59, which touches the start, to 89.
    list.ScrollToPosition({600, 0});
    stage.Step();
    EXPECT_EQ(count(true), 31);
    // Thirty items left the view but could not be reused in the same pass. Twenty of them are kept
    // and ten destroyed.
    EXPECT_EQ(count(false), 20);

    fresh.clear();
    list.ScrollToPosition({0, 0});
    stage.Step();
    // The kept twenty still hold entries 0 to 19, which come back to them; 20 to 29 lost theirs
    // and are drawn as new.
    EXPECT_EQ(returning, Entries(0, 20));
    EXPECT_EQ(fresh, Entries(20, 30));
    EXPECT_EQ(count(false), 20);

    list.Clear();
    // Clear hides the 30 in view beside the 20 already waiting, and the limit of twenty is not
    // applied at this point.
    EXPECT_EQ(count(false), 50) << "all wait for what comes next";
}

TEST_F(ScrollList, LaysOutOnceAFrameAndOnlyOnceTheViewHasASize) {
    view.GetNode().SetSize({0, 0});
    std::string passes;
    list.onRebuildContent.Add({&list, [&] { passes += "rebuilt "; }});
    list.onRefresh.Add({&list, [&] { passes += "refreshed "; }});
    stage.Step(3);
    // The ten entries have been waiting since the constructor, but a view without a size has no
    // room to lay them out in.
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(passes, "");

    view.GetNode().SetSize({300, 100});
    list.Add('k');
    list.Add('l');
    EXPECT_EQ(Items(), 0) << "not before the frame's pass";
    stage.Step();
    EXPECT_EQ(passes, "rebuilt refreshed ");
    EXPECT_EQ(Items(), 3);
    stage.Step(3);
    passes.clear();
    list.ScrollToPosition({10, 0});
    list.ScrollToPosition({20, 0});
    stage.Step(3);
    // Two scrolls before one frame make one refresh, and scrolling alone does not rebuild the
    // content.
    EXPECT_EQ(std::exchange(passes, {}), "refreshed ");

    // A size that the owner gives an item is taken up in the next frame, and moves those after it.
    list.GetShownItemByItemIndex(0)->SetWidth(150);
    EXPECT_THAT(Shown(), ElementsAre("a0", "b110", "c220"));
    // The first frame still shows the old places and the second moves b and c by the extra 50.
    EXPECT_THAT(Shown(), ElementsAre("a0", "b160", "c270"));
    EXPECT_EQ(passes, "rebuilt refreshed ");
    // 20 + 12 * 100 + 11 * 10 + 20 is 1350 for the twelve entries, and the widened item adds 50.
    EXPECT_EQ(list.ContentWidth(), 1400);
}

TEST_F(ScrollList, ScrollsAndGlidesWithinTheEnds) {
    // The content is 20 + 10 * 100 + 9 * 10 + 20 = 1130 wide, which leaves 830 beyond a view of
    // 300.
    EXPECT_EQ(list.GetDistanceToEnd(), Vec2(830, 0));
    list.ScrollToItem(1);
    EXPECT_THAT(Shown(), ElementsAre("b0", "c110", "d220"));
    // b lies exactly on the start and is not the one returned; c, with index 2, is.
    EXPECT_EQ(list.GetInPosMinItem()->index, 2);

    bool hasArrived = false;
    list.ScrollToItemLerp(4, 0.2f, true, {&list, [&] { hasArrived = true; }});
    stage.Step(15);
    EXPECT_TRUE(hasArrived);
    // The glide stops at 440, so e, which begins at 460, rests 20 inside the view instead of on
    // its edge.
    EXPECT_THAT(Shown(), ElementsAre("d-90", "e20", "f130", "g240"));
    list.ScrollToItemLerp(99, 0.2f);
    stage.Step(15);
    // Index 99 is limited to the last entry and the glide to the end at 830, where j begins at
    // 1010 - 830 = 180.
    EXPECT_THAT(Shown(), ElementsAre("h-40", "i70", "j180"));

    list.ScrollToItem(-3);
    EXPECT_EQ(Shown().front(), "a0") << "the padding is scrolled past";
    list.ScrollToPosition({5000, 0});
    EXPECT_EQ(Shown().back(), "j180");
    EXPECT_EQ(list.GetDistanceToEnd(), Vec2(0, 0));
    list.Clear();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(list.GetInPosMinItem(), nullptr);
}

TEST_F(ScrollList, KeepsWhatIsInViewInPlaceWhenEntriesChangeInFrontOfIt) {
    list.ScrollToPosition({380, 0});
    ASSERT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    list.Insert(1, 'x');
    // The insertion moves everything from b on by 110, and the scroll position has to move by as
    // much for the view to stay still.
    EXPECT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('a'));
    EXPECT_THAT(Shown(), ElementsAre("d-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('d'));
    // With d gone, e holds its place and c moves up to where d was.
    EXPECT_THAT(Shown(), ElementsAre("c-30", "e80", "f190"));
    EXPECT_TRUE(list.Remove('f'));
    // An entry removed behind the first one shown moves only those after it, so g takes the place
    // of f.
    EXPECT_THAT(Shown(), ElementsAre("c-30", "e80", "g190"));

    EXPECT_FALSE(list.Remove('z'));
    EXPECT_THROW(list.RemoveAt(list.ItemCount()), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, 'y'), std::out_of_range);
    // The three failed calls above have left the entries as they were.
    EXPECT_THAT(list.GetDatasCopy(), ElementsAre('x', 'b', 'c', 'e', 'g', 'h', 'i', 'j'));
}

}  // namespace
}  // namespace keepsake
