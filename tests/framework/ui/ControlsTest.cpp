#include "engine/core/Folders.h"
#include "engine/render/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/controls/CorvaneCustomEventHandler.h"
#include "framework/ui/screen/CorvaneDynamicSetResolution.h"
#include "framework/ui/screen/CorvaneScreenShot.h"
#include "framework/ui/screen/CorvaneUIOrientation.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {

namespace {

using testing::ElementsAre;

using SmallControlsTest = WidgetTest;

TEST_F(SmallControlsTest, ShapedAreasCatchSomeTapsAndLetOthersThrough) {
    struct Case {
        const char* layout;
        Vec2 caught, passes;
    };
    for (
        const auto& [layout, caught, passes] : {
            Case{R"(<CorvaneCircleHollowCorvaneGraphicRect size="400" radius="50"/>)", {51, 0}, {49, 0}},
            Case{R"(<CorvaneCircleHollowCorvaneGraphicRect size="400"/>)", {0, 0}, {201, 0}},
            Case{R"(<CorvaneCircleHollowCorvaneGraphicRect size="400" radius="10" center="20 0">
                 <Node bind="_circleParent" pos="100 0" scale="2"/></CorvaneCircleHollowCorvaneGraphicRect>)",
                 {100, 0},
                 {155, 0}},
            Case{
                R"(<RectHollowCorvaneGraphicRect size="400"><Node bind="_hollow" size="100"/></RectHollowCorvaneGraphicRect>)",
                {51, 0},
                {49, 49}},
            Case{
                R"(<RectHollowCorvaneGraphicRect size="400"><Node bind="_hollow" size="100" active="false"/></RectHollowCorvaneGraphicRect>)",
                {0, 0},
                {0, 201}},
            Case{
                R"(<CorvaneUIPolygonButton size="400" polygon="-100 -100, 0 0, 100 -100, 0 100"/>)", {0, 20}, {0, -20}},
            Case{R"(<Button sprite="Common/icon_gold" size="400" script="CorvaneUIAlphaButton"/>)",
                 {100, 50},
                 {185, 185}},
        }) {
        Node& area = Load(layout);
        EXPECT_EQ(PointerDispatcher::NodeAt(caught), &area) << layout;
        EXPECT_EQ(PointerDispatcher::NodeAt(passes), nullptr) << layout;
        area.Destroy();
    }
}

TEST_F(SmallControlsTest, PointerEventsReachTheirCallbacks) {
    auto& handler = Load(R"(<Image size="200" script="CorvaneCustomEventHandler"/>)").Get<CorvaneCustomEventHandler>();
    std::string heard;
    const auto note = [&](const char* word) {
        return CorvaneCustomEventHandler::Action(this, [&heard, word] { heard += word; });
    };
    handler.ActionPointerEnter = note("enter ");
    handler.ActionPointerDown = note("down ");
    handler.ActionDrag = note("drag ");
    handler.ActionPointerUp = note("up ");
    handler.ActionPointerClick = note("click ");
    handler.ActionEndDrag = note("end ");
    handler.ActionPointerExit = note("exit; ");
    Tap({0, 0});
    Swipe({0, 0}, {50, 0}, 1);
    EXPECT_EQ(heard, "enter down up click exit; enter down drag up end exit; ");
}

TEST_F(SmallControlsTest, ATapOnAnInputBeingEditedOpensItAfresh) {
    auto& input = Load(R"(<TextInput size="200" script="CorvaneInputFieldReactive"><Label bind="_label"/></TextInput>)")
                      .Get<TextInput>();
    Tap({0, 0});
    Touch(Kind::PointerDown, {0, 0});
    EXPECT_FALSE(input.IsEditing());
    Touch(Kind::PointerUp, {0, 0});
    EXPECT_TRUE(input.IsEditing());
}

TEST_F(SmallControlsTest, ContentsTakeThePlacesOfTheirOrientationAndHand) {
    Screen::SetSize({800, 800});
    Node& form = Load(R"(<CorvaneUIOrientation>
        <Node name="Panel" size="10"><Node name="Go" size="10"/></Node>
        <Node name="PORTRAIT" active="false">
          <Node name="Panel" size="300 400"/><Node name="Panel" size="1"/><Node name="Absent"/>
          <Node name="LEFT"><Node name="Panel" pos="-50 0" size="1"/></Node>
        </Node>
        <Node name="LANDSCAPE" active="false">
          <Node name="Panel" pos="100 0" size="400 300" rotation="90"><Node name="Go" pos="20 0" scale="2"/></Node>
        </Node></CorvaneUIOrientation>)");
    auto& orientation = form.Get<CorvaneUIOrientation>();
    const Node &panel = form.Child(0), &go = panel.Child(0);
    orientation.DoLeft();
    EXPECT_EQ(panel.Position(), Vec2(-50, 0));
    EXPECT_EQ(panel.Size(), Vec2(300, 400));

    int calls = 0;
    orientation.SetCallBreak({this, [&] { ++calls; }});
    Screen::SetSize({1280, 720});
    form.SetActive(false);
    form.SetActive(true);
    EXPECT_EQ(panel.Size(), Vec2(400, 300));
    EXPECT_LT(glm::distance(go.WorldPosition(), Vec2(100, 20)), 0.01f);
    EXPECT_EQ(go.Rotation(), 0);
    EXPECT_EQ(go.Scale(), Vec2(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallControlsTest, ResolutionDropsToTheDesignSizeAgainAfterEachPause) {
    auto& resolution = Load(R"(<CorvaneDynamicSetResolution
        designList="720 1280, 720 1280, 720 1280, 720 1280, 720 1280"/>)")
                           .Get<CorvaneDynamicSetResolution>();
    using enum RAMRunLevel;
    for (const auto& [megabytes, level] :
         {std::pair(6144, Default), {1024, RAM5M}, {4096, RAM3G}, {2048, RAM1G}, {4097, RAM1G}}) {
        resolution.CheckRAMRunLevel(megabytes);
        EXPECT_EQ(resolution.RAMLevel(), level) << megabytes;
    }
    resolution.SetDesignContentScale();
    EXPECT_EQ(Screen::Size(), (PixelSize{720, 1280}));
    Screen::SetSize({1080, 2400});
    resolution.SetDesignContentScale();
    EXPECT_EQ(Screen::Size(), (PixelSize{721, 1600}));
    stage.SetPaused(true);
    stage.SetPaused(false);
    EXPECT_EQ(Screen::Size(), (PixelSize{720, 1600}));
}

TEST_F(SmallControlsTest, ScreenShotSavesAnEnlargedPng) {
    Screen::SetSize({90, 160});
    auto& camera = Load(R"(<CorvaneScreenShot superSize="2"/>)").Get<CorvaneScreenShot>();
    camera.Shot();
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Path IsNullOrEmpty"));
    camera.SetPath("shots/one");
    camera.Shot();
    camera.Shot();
    EXPECT_EQ(camera.GetPath(), "shots/one.png");
    EXPECT_EQ(Bitmap::SizeOf(ReadFile(Folders::Current().home / "shots/one.png").value()), (PixelSize{180, 320}));
    EXPECT_EQ(Screen::Size(), (PixelSize{90, 160}));
}

}  // namespace

}  // namespace keepsake
