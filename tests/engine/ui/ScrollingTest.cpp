/*
 * Feeds finger and wheel input to scroll views and recycling lists and checks where the content
 * ends up. A helper loads a small layout, gestures advance the stage frame by frame, and offsets,
 * item positions or recorded callbacks are then compared. World y points up from the centre of the
 * view, so a view 400 high spans 200 to -200.
 */
#include "engine/core/Clock.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {
namespace {

using testing::ElementsAre;

struct Scrolling : WidgetTest {
    ScrollView& LoadView() {
        return Load(R"(<ScrollView axis="y" size="400"><Node height="2400"/></ScrollView>)").Get<ScrollView>();
    }
    /// Its factory notes what it is asked for.
    RecyclingList& LoadList(const std::string& attributes, int count) {
        auto& list = Load(R"(<RecyclingList size="400" )" + attributes + R"(><Image size="100"/></RecyclingList>)")
                         .Get<RecyclingList>();
        list.Init(count, {this, [this, &list](int index) {
                              asked.push_back(index);
                              list.NewItem();
                          }});
        return list;
    }

    std::vector<int> asked;
};

TEST_F(Scrolling, FollowsTheFingerGlidesAndSpringsBackAlsoAtSpeedZero) {
    ScrollView& view = LoadView();
    Clock::SetSpeed(0);
    // The 40 rest frames let the finger's speed die away, so the offset is just the 200 units
    // dragged.
    Swipe({0, -100}, {0, 100}, 10, 40);
    Wait(1);
    EXPECT_NEAR(view.Offset().y, 200, 0.1);

    // 200 units in 20 frames is 10 a frame, or 600 a second at 60 frames. The glide adds about 300
    // to the 400 dragged so far.
    Swipe({0, -100}, {0, 100}, 20);
    EXPECT_NEAR(view.Velocity().y, 600, 30);
    Wait(4);
    EXPECT_NEAR(view.Offset().y, 700, 20);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    // Dragging back 790 from about 700 passes the start. The spring then returns the offset to 0,
    // which is normalized position 1.
    Swipe({0, 190}, {0, -600}, 5);
    EXPECT_LT(view.Offset().y, 0);
    Wait(2);
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(Scrolling, ReportsMovesByCodeAndKeepsTheWheelWithinTheEnds) {
    ScrollView& view = LoadView();
    std::vector<float> heard;
    view.Changed.Add(this, [&](Vec2 position) { heard.push_back(position.y); });
    view.SetVerticalPosition(0.25f);
    Step(3);
    EXPECT_THAT(heard, ElementsAre(0.25f));
    // The content is 2000 longer than the view and position 1 is the start, so 0.25 lies at 0.75 *
    // 2000.
    EXPECT_EQ(view.Content().Position().y, 1500);

    Touch(Kind::Wheel, {0, 0}, -30);
    Wait(1);
    // A minimum near 0 shows both that the wheel reached the end and that no reported position
    // went past it.
    EXPECT_NEAR(std::ranges::min(heard), 0, 1e-4);
}

TEST_F(Scrolling, ADragGoesToTheViewOfItsAxis) {
    Node& root = Load(R"(<ScrollView axis="y" size="400"><Node height="900">
        <ScrollView axis="x" dock="top" size="400"><Node width="900"/></ScrollView>
    </Node></ScrollView>)");
    // The larger component picks the view: 80 against 20 moves the inner one, then 50 against 20
    // the outer one.
    Swipe({0, 0}, {-80, 20}, 4, 40);
    Swipe({0, 0}, {-20, 50}, 4, 40);
    EXPECT_NEAR(root.Child(0).FindInChildren<ScrollView>()->Offset().x, 80, 0.1);
    EXPECT_NEAR(root.Get<ScrollView>().Offset().y, 50, 0.1);
}

TEST_F(Scrolling, AGridAsksOnlyForWhatComesIntoViewAndReusesItsNodes) {
    RecyclingList& grid = LoadList(R"(columns="0" spacing="20")", 1000);
    // Three columns with gaps take 340 of the 400, and rows start at 0, 120, 240 and 360, which
    // makes 12 items. Emptying `asked` keeps these out of the next check.
    EXPECT_EQ(std::exchange(asked, {}).size(), 12u);
    EXPECT_EQ(grid.ShownItem(5)->WorldPosition(), Vec2(120, 30));

    grid.Scroll().SetOffset({0, 120});
    Step();
    EXPECT_THAT(asked, ElementsAre(12, 13, 14));
    EXPECT_EQ(grid.ShownItem(2), nullptr);

    const Node* before = grid.ShownItem(7);
    grid.RefreshShown();
    EXPECT_EQ(grid.ShownItem(7), before);

    grid.JumpTo(5000);
    // An index past the end is cut to the last item, whose lower edge meets the view's.
    EXPECT_EQ(grid.ShownItem(999)->WorldRect().y, -200);
    EXPECT_EQ(grid.Scroll().Content().ChildCount(), 12);

    grid.SetCount(4, false);
    EXPECT_EQ(grid.ShownItems().size(), 4u);
    EXPECT_EQ(grid.CornerInViewport(0), Vec2(30, 0));
    grid.SetCount(0);
    EXPECT_TRUE(grid.ShownItems().empty());
}

TEST_F(Scrolling, ItemsOfOtherLengthsAbutAndDoNotMakeTheViewJump) {
    auto& list = Load(R"(<RecyclingList size="400">
        <Node name="Short" size="100"/><Node name="Tall" size="100 150"/>
    </RecyclingList>)")
                     .Get<RecyclingList>();
    list.Init(50, {this, [&](int index) { list.NewItem(index % 2 ? "Tall" : "Short"); }});
    EXPECT_EQ(list.CornerInViewport(2).y, -250);

    list.JumpTo(20);
    list.Scroll().SetOffset(list.Scroll().Offset() - Vec2(0, 30));
    Step();
    // The jump puts the top of item 20 at 200, and scrolling back by 30 lowers it to 170, where
    // item 19 has to end.
    EXPECT_EQ(list.ShownItem(20)->WorldRect().Max().y, 170);
    EXPECT_EQ(list.ShownItem(19)->WorldRect().y, 170);
}

TEST_F(Scrolling, EndlessPagesSnapInBothDirections) {
    RecyclingList& list = LoadList(R"(pages="true" snap="true")", RecyclingList::Endless);
    Step();
    std::vector<int> snapped;
    list.SnapFinished.Add(this, [&](int index) { snapped.push_back(index); });
    const auto swipe = [&](float distance, int frames, int restFrames) {
        Swipe({0, 0}, {0, distance}, frames, restFrames);
        Wait(1);
    };
    // A quick flick of 90 turns the page. After a rest only distance counts: 150 is under half of
    // the 400 page and falls back to -1, while 250 goes on to -2.
    swipe(-90, 3, 0);
    swipe(-150, 3, 30);
    swipe(-250, 3, 30);
    swipe(90, 1, 0);
    Touch(Kind::Wheel, {0, 0}, -1);
    Wait(1);
    list.JumpTo(-7);
    Step();
    EXPECT_THAT(snapped, ElementsAre(-1, -1, -2, -1, 0, -7));

    list.GetNode().SetSize({400, 600});
    Step();
    ASSERT_EQ(list.ShownItems().size(), 1u);
    EXPECT_EQ(list.ShownItem(-7)->WorldRect(), list.GetNode().WorldRect());
}

}  // namespace
}  // namespace keepsake
