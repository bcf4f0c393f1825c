/*
 * Loads widgets from XML, sends them touches and text, and checks what their handlers heard and
 * where children were placed. Handlers append to a string or a list, so a test can compare the
 * order of events as well as their number. Points are in canvas units, counted from the centre of
 * the screen.
 */
#include "engine/render/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using Controls = WidgetTest;

struct PointerDiary : Behaviour, PressHandler, ClickHandler, HoverHandler, DragHandler, DropHandler {
    void OnPointerEnter(const PointerEvent&) override { text += "enter "; }
    void OnPointerExit(const PointerEvent&) override { text += "exit "; }
    void OnPointerDown(const PointerEvent&) override { text += "down "; }
    void OnPointerUp(const PointerEvent& event) override { text += event.cancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { text += "click "; }
    void OnBeginDrag(const PointerEvent&) override { text += "begin "; }
    void OnDrag(const PointerEvent&) override { text += "drag "; }
    void OnEndDrag(const PointerEvent&) override { text += "end "; }
    void OnDrop(const PointerEvent&) override { text += "drop "; }

    std::string text;
};

TEST_F(Controls, PointerEventsBubbleInOrder) {
    auto& diary = Load(R"(<Node><Image size="100"/></Node>)").Add<PointerDiary>();
    const std::pair<Vec2, std::string> cases[] = {
        {{9, 0}, "enter down up click exit "},
        {{30, 0}, "enter down begin drag up drop end exit "},
        {{90, 0}, "enter down exit begin drag up end "},
    };
    // A move of 9 units stays a click, while 30 becomes a drag and suppresses the click. At 30 the
    // finger is still over the image, which reaches 50 from the centre, so the drop lands on it as
    // well; at 90 it has left, and there is none.
    for (const auto& [to, expected] : cases) {
        Swipe({0, 0}, to, 1);
        EXPECT_EQ(std::exchange(diary.text, ""), expected);
    }
    Touch(Kind::PointerDown, {0, 0});
    Touch(Kind::PointerCancel, {0, 0});
    EXPECT_EQ(diary.text, "enter down cancel exit ");
}

TEST_F(Controls, AButtonClicksOnlyWhenItShould) {
    Node& root = Load(R"(<Node axis="y" size="400"><Node height="900">
        <Image script="Button" dock="top" size="400" scale="0.9"/>
    </Node></Node>)");
    Button& button = *root.FindInChildren<Button>();
    int clicks = 0;
    button.Clicked.Add(this, [&] { ++clicks; });

    Touch(Kind::PointerDown, {0, 0});
    Wait(0.2);
    EXPECT_LT(button.GetNode().Scale().x, 0.9f);
    Touch(Kind::PointerUp, {0, 0});
    EXPECT_EQ(clicks, 1);

    Swipe({0, 0}, {0, 40}, 4, 20);
    EXPECT_EQ(clicks, 1) << "the press became a scroll";
    // Back to the scale given in the layout, not to 1.
    EXPECT_EQ(button.GetNode().Scale(), Vec2(0.9f));

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.GetNode().Get<Image>().IsGrey());
    button.SetInteractable(true);
    EXPECT_FALSE(button.GetNode().Get<Image>().IsGrey());
}

TEST_F(Controls, AHandlerMayThrowOrDestroyItsButton) {
    Node& node = Load(R"(<Button size="100"/>)");
    node.Get<Button>().Clicked.Add([] { throw std::runtime_error("broken"); });
    node.Get<Button>().Clicked.Add(&node, &Node::Destroy);
    Tap({0, 0});
    Tap({0, 0});
    // One report from two taps: the second listener ran in spite of the throw, and the node was
    // gone by the second tap.
    EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(Controls, InAGroupTheToggleGoingOffIsToldFirst) {
    Node& root = Load(R"(<ToggleGroup>
        <Toggle name="a" size="100" pos="-100 0" on="true"><Node bind="_onMark"/></Toggle>
        <Toggle name="b" size="100" pos="100 0"/>
    </ToggleGroup>)");
    std::vector<std::string> heard;
    for (Node& child : root.Children())
        child.Get<Toggle>().Changed.Add(this, [&](bool on) { heard.push_back(child.Name() + (on ? " on" : " off")); });

    Tap({100, 0});
    // Tapping the toggle that is already on changes nothing, so no one is told.
    Tap({100, 0});
    EXPECT_THAT(heard, ElementsAre("a off", "b on"));
    EXPECT_FALSE(root.FindChild("a/_onMark")->ActiveSelf());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Load(R"(<Slider size="200 40" max="10" whole="true"/>)").Get<Slider>();
    // The slider spans -100 to 100, so 43 gives (43 + 100) / 200 * 10 = 7.15, rounded to 7.
    Tap({43, 0});
    EXPECT_EQ(slider.Value(), 7);
    // The finger may leave the slider once it has pressed; beyond the left end the value stops at
    // 0.
    Swipe({0, 0}, {-300, 90}, 3);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, TextIsTypedOnlyWhileEditing) {
    auto& input = Load(R"(<TextInput size="300 60" limit="3" label.bind="_label"/>)").Get<TextInput>();
    const auto type = [&](Kind kind, std::string text = {}) {
        Input::Push({.kind = kind, .text = std::move(text)});
        Step();
    };
    type(Kind::Text, "x");
    Tap({0, 0});
    type(Kind::Text, "a\nб語z");
    // The line break is dropped, and z is beyond the limit, which counts characters: these three
    // take six bytes in UTF-8.
    EXPECT_EQ(input.Text(), "aб語");
    type(Kind::Backspace);
    Tap({0, 300});
    type(Kind::Text, "x");
    EXPECT_EQ(input.Text(), "aб");
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Controls, GroupsPlaceTheirShownChildren) {
    struct Case {
        std::string tag, attributes;
        Vec2 size, first, last;
    };
    // In the second case the row ends at 200 - 5 = 195, so the first of three 40 wide children has
    // its centre at 95, and y is -50 + 5 + 10 = -35. In the third, padding reads left, top, right,
    // bottom: 1 + 40 + 3 = 44 by 2 + 60 + 20 + 4 = 86. In the last, the lone child of the second
    // row is centred at x 0.
    const Case cases[] = {
        {"Row", R"(size="400 100" spacing="10")", {400, 100}, {-50, 0}, {50, 0}},
        {"Row", R"(size="400 100" align="bottom-right" padding="5")", {400, 100}, {95, -35}, {175, -35}},
        {"Column", R"(fit="both" spacing="10" padding="1 2 3 4")", {44, 86}, {-1, 31}, {-1, -29}},
        {"Grid", R"(size="100 100" spacing="10" align="top-left")", {100, 100}, {-30, 40}, {-30, 10}},
        {"Grid", R"(columns="2" cell="50" fit="both")", {100, 100}, {-25, 25}, {0, -25}},
    };
    for (const auto& [tag, attributes, size, first, last] : cases) {
        // The hidden child and the one with ignoreLayout come last and must not count; either
        // would change the sizes that are fitted.
        const Node& group = Load("<" + tag + " " + attributes + R"(><Node repeat="3" size="40 20"/>
            <Node size="99" active="false"/><Node size="99" ignoreLayout="true"/></)" +
                                 tag + ">");
        EXPECT_EQ(group.Size(), size) << attributes;
        EXPECT_EQ(group.Child(0).WorldPosition(), first) << attributes;
        EXPECT_EQ(group.Child(2).WorldPosition(), last) << attributes;
    }
}

TEST_F(Controls, NestedGroupsSettleInOneFrameAndThenLeaveChildrenAlone) {
    Node& outer = Load(R"(<Column fit="both"><Row fit="both"><Node size="10"/></Row></Column>)");
    Node& leaf = outer.Child(0).Child(0);
    leaf.SetSize({70, 30});
    Step();
    // The Row has to take the leaf's new size before the Column can fit around it, and both must
    // happen within this one Step.
    EXPECT_EQ(outer.Size(), Vec2(70, 30));

    leaf.SetPosition({5, 5});
    Step();
    // Moving a child does not make its group lay it out again; RebuildAll does, and puts it back.
    EXPECT_EQ(leaf.Position(), Vec2(5));
    LayoutGroup::RebuildAll(outer);
    EXPECT_EQ(leaf.Position(), Vec2(0));
}

}  // namespace
}  // namespace keepsake
