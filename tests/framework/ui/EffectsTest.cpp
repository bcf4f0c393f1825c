/*
 * Loads small layouts, lets frames pass and checks what the effect scripts leave behind: captured
 * pixels, line points, node transforms, canvas orders, bones and materials. The effect tests build
 * on WidgetTest. The body part tests have their own fixture, which defines a one-arm model as a
 * layout and lends the helpers two bones and a counting callback. Loading and animation run over
 * frames, so a Step or Wait has to come between a call and the check of its result.
 */
#include "engine/core/Clock.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "framework/ui/effects/CorvaneMeshRendererUtils.h"
#include "framework/ui/effects/CorvaneSetFlowTexMaterial.h"
#include "framework/ui/effects/CorvaneShaderHelper.h"
#include "framework/ui/effects/CorvaneShakeCamera.h"
#include "framework/ui/effects/CorvaneUVChainLightning.h"
#include "runtime/resources/ResourceComponent.h"
#include "tests/engine/ui/WidgetTest.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using EffectsTest = WidgetTest;

TexturePtr Plain(Color color) {
    return Texture::FromBitmap(Bitmap::Filled({2, 2}, color));
}

TEST_F(EffectsTest, LightCrossesTheImageEachTimeItIsShown) {
    Node& node =
        Load(R"(<Image size="400 100" color="#000000" script="CorvaneSetFlowTexMaterial" moveTime="1" length="0.8"/>)");
    // The layout asks for 0.8 and the script holds 0.5, so the value is capped rather than taken
    // as written.
    EXPECT_EQ(node.Get<CorvaneSetFlowTexMaterial>().length, 0.5f);
    for (int showing = 0; showing < 2; ++showing) {
        // Switching off and on restarts the sweep. The centre of the picture is black at the
        // start, lit partway through, and the image has no material once moveTime has passed. The
        // second showing proves that the first left nothing behind that stops a restart.
        node.SetActive(false);
        node.SetActive(true);
        EXPECT_EQ(Renderer::Capture().At(360, 640), Color::Black());
        Step(29);
        EXPECT_GT(Renderer::Capture().At(360, 640).r, 0.3f);
        Wait(0.6);
        EXPECT_EQ(node.Get<Image>().GetMaterial(), nullptr);
    }

    EXPECT_EQ(Load(R"(<Image material="Wipe" script="CorvaneSetFlowTexMaterial"/>)").Get<Image>().GetMaterial(),
              nullptr);

    // The sweep and the greying of a disabled button both change how the same image is drawn. The
    // button goes grey while a sweep is pending, and the sweep's end must not take that grey away.
    node.Get<CorvaneSetFlowTexMaterial>().OnWaitAnim(0.1f);
    node.Add<Button>().SetInteractable(false);
    Wait(0.2);
    EXPECT_TRUE(node.Get<Image>().IsGrey());
}

TEST_F(EffectsTest, LightningJoinsItsEndsAndStandsWhileTimeDoes) {
    Node& node = Load(R"(<LineRenderer script="CorvaneUVChainLightning" yOffset="10" pos="30 0" thickness="6">
        <Node bind="_start" pos="-230 0"/><Node bind="_target" pos="170 0"/></LineRenderer>)");
    // The reference follows the renderer's live points, while the copy below keeps the first bolt
    // for comparison.
    const auto& points = node.Get<LineRenderer>().Points();
    const std::vector<Vec2> first = points;
    ASSERT_EQ(first.size(), 17u);
    // Points are in world space: the ends at -230 and 170 are shifted by the node's own 30 to -200
    // and 200, and yOffset lifts both by 10. Seventeen points are four rounds of halving (2^4 +
    // 1), so index 8 is the middle one.
    EXPECT_EQ(first.front(), Vec2(-200, 10));
    EXPECT_EQ(first.back(), Vec2(200, 10));
    const Vec2 middle = Screen::ToPixel(first[8]);
    EXPECT_EQ(Renderer::Capture().At(middle.x, middle.y), Color::White());

    // At speed 0 frames still run, so equal points show that the bolt is redrawn by game time and
    // not once a frame.
    Clock::SetSpeed(0);
    Step(2);
    EXPECT_EQ(points, first);
    Clock::SetSpeed(1);
    // A coarse detail leaves just the two ends. A detail of 0 would halve without end, so the
    // count stops at 1025, which is 2^10 + 1.
    for (const auto& [detail, count] : {std::pair(16.0f, 2u), {0.0f, 1025u}}) {
        node.Get<CorvaneUVChainLightning>().detail = detail;
        Step();
        EXPECT_EQ(points.size(), count);
    }
}

TEST_F(EffectsTest, ShakeDiesDownAndEndsWhereItBegan) {
    Node& node = Load(R"(<CorvaneShakeCamera pos="5 7" positionShake="10 0" angleShake="4" fCycleCount="2.5"/>)");
    auto& shake = node.Get<CorvaneShakeCamera>();
    for (int run = 0; run < 2; ++run) {
        shake.Restart();
        Step(3);
        // The first peak is the full shake, 5 + 10 = 15. By frame 21 the angle swings the other
        // way at half strength, -2 of 4. The second run fails if Restart() takes a shaken place as
        // its origin.
        EXPECT_NEAR(node.Position().x, 15, 0.01);
        Step(18);
        EXPECT_NEAR(node.Rotation(), -2, 0.01);
        Step(6);
        EXPECT_EQ(node.Position(), Vec2(5, 7));
        EXPECT_FALSE(shake.Enabled());
    }
}

TEST_F(EffectsTest, DepthLiftsTheNodeOrOnlyItsEffects) {
    Node& node = Load(R"(<Node canvas="Game 100"><CorvaneUIDepth order="3"/>
        <CorvaneUIDepth order="7" isUI="false"><Image/><LineRenderer active="false"/></CorvaneUIDepth></Node>)");
    // With isUI left out the order goes on the node's own canvas. With isUI="false" the image
    // keeps the 100 of the canvas above and the line renderer alone gets 7, even though it is
    // inactive.
    EXPECT_EQ(node.Child(0).OwnCanvas(), (Canvas{SortingLayer::Game, 3}));
    EXPECT_EQ(node.Child(1).Child(0).EffectiveCanvas().order, 100);
    EXPECT_EQ(node.Child(1).Child(1).EffectiveCanvas().order, 7);
}

TEST_F(EffectsTest, ConvertedGraphicsKeepTheirOwnPictures) {
    Node& node = Load(R"(<CorvaneShaderHelper spriteDefaultMat="Wipe">
        <Image repeat="2" step="200 0" size="100" material="Grey"/><Node name="Bare"/></CorvaneShaderHelper>)");
    const Color red = Color::FromRgb(0xFF0000), blue = Color::FromRgb(0x0000FF);
    node.Child(0).Get<Image>().GetMaterial()->SetTexture(Material::MainTexture, Plain(red));
    node.Child(1).Get<Image>().GetMaterial()->SetTexture(Material::MainTexture, Plain(blue));
    // Bare has no image and comes first on purpose: it must be logged without keeping the two
    // after it from being converted. Both images name the same material, so the two colours also
    // show that neither overwrites the other's texture.
    node.Get<CorvaneShaderHelper>().ConvertGradientMat({node.Child(2), node.Child(0), node.Child(1)});
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("Bare")));
    const Bitmap picture = Renderer::Capture();
    EXPECT_EQ(picture.At(260, 640), red);
    EXPECT_EQ(picture.At(460, 640), blue);
}

// Loads parts of the Knight layout onto a worn renderer. The members below are initialised before
// the constructor body runs, which is why the body can already use worn.
struct BodyPartsTest : testing::Test, TestFramework, Object {
    using Utils = CorvaneMeshRendererUtils;

    BodyPartsTest() {
        CorvaneGameEntryBase::Resource = Add<ResourceComponent>();
        Layouts::Define("Knight", R"(<Node><Node name="Parts">
            <SkinnedMeshRenderer name="Arm" mesh="arm" bones="A, B, C" materials="Grey"/></Node></Node>)");
        worn.materials = {Material::Make("Default")};
    }
    void ExpectArm(const SkinnedMeshRenderer& part, std::string_view shader) {
        EXPECT_EQ(part.sharedMesh, "arm");
        // The arm lists bones A, B and C, but the skeleton has only B and A, in that order.
        // Matching by name gives A from bones[1] and B from bones[0], and C is left out, hence
        // two.
        ASSERT_EQ(part.bones.size(), 2u);
        EXPECT_EQ(part.bones[0].node, bones[1]);
        EXPECT_EQ(part.bones[1].node, bones[0]);
        EXPECT_EQ(part.materials.at(0)->GetShader().name, shader);
    }

    const Utils::Bones bones{Root().AddChild("B"), Root().AddChild("A")};
    const TexturePtr skin = Plain(Color::White());
    SkinnedMeshRenderer& worn = Add<SkinnedMeshRenderer>();
    int done = 0;
    const Callback<> count{this, [this] { ++done; }};
};

TEST_F(BodyPartsTest, PutsAPartOnTheBonesOfTheSameName) {
    worn.GetNode().SetActive(false);
    // The overload that takes a skin keeps the worn material and only changes its main texture.
    // The one with the flag, further down, brings the part's own Grey material.
    Utils::UpdateSkeleton(bones, worn, "Knight", "Parts/Arm", skin, count);
    Step(3);
    ExpectArm(worn, "Default");
    EXPECT_EQ(worn.materials[0]->GetTexture(Material::MainTexture), skin);
    EXPECT_TRUE(worn.IsRunning());

    Ref<Node> made;
    Utils::UpdateSkeleton(bones, true, worn, "Knight", "Parts/Arm", count);
    Utils::CreateSkeleton(bones, Root(), "Knight", "Parts/Arm", skin, {this, [&](Node& part) { made = part; }});
    Step(3);
    ExpectArm(worn, "Grey");
    ExpectArm(made->Get<SkinnedMeshRenderer>(), "Grey");
    // Two updates share this counter; CreateSkeleton reports through its own callback, which hands
    // over the new node.
    EXPECT_EQ(done, 2);
}

TEST_F(BodyPartsTest, LogsAMissingPartOrModelAndDoesNotCallBack) {
    Utils::UpdateSkeleton(bones, true, worn, "Knight", "Parts/Leg", count);
    Step(3);
    Utils::UpdateSkeleton(bones, worn, "Dragon", "Parts/Arm", skin, count);
    Utils::UpdateSkeleton(bones, true, worn, "Dragon", "Parts/Arm", count);
    Step(3);
    // Three failing calls leave two problems: the missing part is logged with the model's path,
    // and the two Dragon calls together add a single line.
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("error = Assets/GameMain/Keepsake/Model/Knight.FBX", HasSubstr("Dragon")));
    EXPECT_EQ(done, 0);
}

}  // namespace

}  // namespace keepsake
