/*
 * Builds small layouts from XML under the root of an empty scene, then either sends gestures to
 * them or inspects their meshes, scale and alpha. Handlers made by Note append a letter each to
 * one shared string, so a test sees which events came and in which order. Clicks and animations
 * need time, so most checks follow a Wait.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/scene/Layouts.h"
#include "engine/text/Label.h"
#include "engine/ui/TapArea.h"
#include "game/shell/widgets/EventTriggerListener.h"
#include "game/shell/widgets/ScaleButton.h"
#include "tests/support/TestDriver.h"

namespace keepsake {

namespace {

const Vec2 Centre(360, 640);

class Widgets : public testing::Test {
protected:
    // Each layout is defined under a fresh name, Tried1, Tried2 and so on, so one test can build
    // several without redefining an earlier one.
    Node& Build(const std::string& xml) {
        const std::string name = Format("Tried{0}", ++built);
        Layouts::Define(name, xml);
        return Layouts::Instantiate(name, game.Root());
    }

    const std::vector<Vertex>& VerticesOf(const std::string& xml) {
        return Build(xml).Get<Graphic>().CurrentMesh().vertices;
    }

    auto Note(char what) {
        return [this, what] { heard += what; };
    }

    TestDriver game{DriverSetup{.scene = ""}};
    std::string heard;
    int built = 0;
};

TEST_F(Widgets, AScaleButtonClicksOnceGrownBackAndNotAfterASlip) {
    auto& button = Build(R"(<ScaleButton size="200"/>)").Get<ScaleButton>();
    button.Clicked.Add(&button, Note('c'));
    game.Tap(Centre);
    // The click is not sent on release but once the button has grown back, which the wait below
    // allows for.
    EXPECT_EQ(heard, "");
    game.Wait(0.2);
    EXPECT_EQ(heard, "c");

    // A slip of 12 units, though it ends well inside the button of size 200, is no click.
    game.Drag(Centre, Centre + Vec2(12, 0), 0.2);
    game.Wait(0.2);
    EXPECT_EQ(heard, "c");
    EXPECT_EQ(button.GetNode().Scale(), Vec2(1));

    // Hidden before it has grown back, it must not stay deaf.
    game.Tap(Centre);
    button.GetNode().SetActive(false);
    button.GetNode().SetActive(true);
    game.Tap(Centre);
    game.Wait(0.2);
    // Two taps were made since the last check, but just one more click is heard: hiding the button
    // cancelled neither the next tap nor counted twice.
    EXPECT_EQ(heard, "cc");
}

TEST_F(Widgets, TheListenerTellsGesturesApart) {
    auto& listener = EventTriggerListener::Get(Build(R"(<TapArea size="400"/>)"));
    listener.onClick.Add(&listener, Note('c'));
    listener.onDoubleClick.Add(&listener, Note('d'));
    listener.onPress.Add(&listener, Note('p'));
    // A double tap gives d without a c before it, a hold of 1.2 seconds gives p without a click on
    // release, and a drag gives nothing.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { game.Tap(Centre); }, "c"},
        {[&] { game.Tap(Centre), game.Tap(Centre); }, "d"},
        {[&] { game.Drag(Centre, Centre, 1.2); }, "p"},
        {[&] { game.Drag(Centre, Centre + 80.0f, 0.3); }, ""},
    };
    for (const auto& [gesture, expected] : cases) {
        gesture();
        // A single click can be told from a double one only after a pause, so the result is read
        // later.
        game.Wait(0.5);
        // The exchange also empties the string for the next gesture.
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(Widgets, AGlowCopiesItsTextUnlessThatIsTooLong) {
    const auto glowing = [&](size_t glyphs) {
        return VerticesOf(Format(R"(<Label script="OptimizedTextGlow" literal="{0}"/>)", std::string(glyphs, 'a')));
    };
    // Ten glyphs of 6 vertices make 60, drawn 12 + 4 + 1 = 17 times: 1020. With 2600 glyphs the
    // copies would come to 265200 vertices, so the text is drawn once, with 15600.
    EXPECT_EQ(glowing(10).size(), (12u + 4 + 1) * 60);
    EXPECT_EQ(glowing(2600).size(), 2600u * 6);
}

TEST_F(Widgets, APopInGrowsAndFadesAsItsLayoutSays) {
    struct Case {
        const char* attributes;
        float scaleHalfway;
        bool fades;
    };
    // Halfway, OutQuad has covered 1 - 0.5 * 0.5 = 0.75 of the way. From 0 that is a scale of
    // 0.75, from 0.5 it is 0.5 + 0.5 * 0.75 = 0.875. Fading is on unless the layout turns it off.
    for (const auto& [attributes, scaleHalfway, fades] :
         {Case{R"(popFrom="0" popSeconds="0.2" popEase="OutQuad" popFade="false")", 0.75f, false},
          Case{R"(popFrom="0.5" popSeconds="0.2" popEase="OutQuad")", 0.875f, true}}) {
        Node& node = Build(Format(R"(<Node size="100" {0}/>)", attributes));
        game.Wait(0.1);
        EXPECT_NEAR(node.Scale().x, scaleHalfway, 0.02f) << attributes;
        EXPECT_EQ(node.Alpha() < 1, fades) << attributes;
        // 0.22 seconds in all, just past the 0.2 of the animation, so both values must have
        // arrived exactly.
        game.Wait(0.12);
        EXPECT_EQ(node.Scale().x, 1) << attributes;
        EXPECT_EQ(node.Alpha(), 1) << attributes;
    }
}

TEST_F(Widgets, GradientsRunTheWayTheyAreTold) {
    const auto& glyphs = VerticesOf(R"(<Label script="FontGradient" literal="Ao"/>)");
    // A glyph has 6 vertices, so 0 and 6 start the two letters; two further on lies a bottom
    // corner.
    for (const size_t topLeft : {0, 6}) {
        EXPECT_EQ(glyphs.at(topLeft).color, Color::White());
        EXPECT_EQ(glyphs.at(topLeft + 2).color, Color::Black());
    }
    const auto& tinted = VerticesOf(R"(<Label script="TextGradient" gradient="#000000,#FFFFFF" literal="A"/>)");
    // The first colour listed, black, is at the bottom and the second at the top.
    EXPECT_EQ(tinted.at(0).color, Color::White());
    EXPECT_EQ(tinted.at(2).color, Color::Black());

    Graphic& glow = Build(R"(<UIRoundedGlow size="100 30"/>)").Get<Graphic>();
    // The glow adds 60 to both sides of the size: 100 becomes 160 and 30 becomes 90.
    EXPECT_NEAR(glow.CurrentMesh().Bounds().width, 160, 0.01);
    EXPECT_NEAR(glow.CurrentMesh().Bounds().height, 90, 0.01);
}

}  // namespace

}  // namespace keepsake
