/*
 * Feeds small XML layouts to the engine and checks the nodes, script fields, actions and errors
 * that come out. Load defines the layout Probe anew and instantiates it under the stage's root.
 * The probe scripts give the XML something to bind to, and record what reached them and when.
 */
#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/StartScene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ProbeView : Behaviour {
    void Bind(Binder& layout) override {
        layout.OptionalField("_icon", icon);
        layout.OptionalField("_button", button);
        // A list may stay empty: the ProbeFrame test binds no cell. A single Ref given to Field
        // must be bound, which is why a ProbeCell without its _icon is refused.
        layout.Field("_cells", cells);
        layout.Value("amount", amount);
        layout.Value("tint", tint);
        layout.Action("OnPick", &ProbeView::OnPick);
    }
    void OnPick(int choice) { picks.push_back(choice); }
    void OnCreate() override { cellsAtCreation = cells.size(); }

    Ref<Node> icon;
    Ref<Button> button;
    std::vector<Ref<Node>> cells;
    std::vector<int> picks;
    size_t cellsAtCreation = 0;
    int amount = 0;
    Color tint;
};
KEEPSAKE_SCRIPT(ProbeView);

struct ProbeCell : Behaviour {
    void Bind(Binder& layout) override { layout.Field("_icon", icon); }

    Ref<Node> icon;
};
KEEPSAKE_SCRIPT(ProbeCell);

struct ProbeWaker : Behaviour {
    void OnCreate() override { ++woken; }

    // Shared by all instances and kept between tests, so a test that reads it sets it to zero
    // first.
    static inline int woken = 0;
};
KEEPSAKE_SCRIPT(ProbeWaker);

struct LayoutsTest : testing::Test, TestStage {
    Node& Load(const std::string& xml) {
        Layouts::Define("Probe", xml);
        return Layouts::Instantiate("Probe", Root());
    }
};

TEST_F(LayoutsTest, PlacesRectangles) {
    // The canvas is 720 by 1280 with its origin in the centre and y upwards, and a margin reads
    // left, top, right, bottom. The third case therefore starts at -360 + 10 = -350 and -640 + 40
    // = -600, and is 720 - 10 - 30 = 680 wide and 1280 - 20 - 40 = 1220 high.
    const std::pair<std::string, Rect> cases[] = {
        {R"(size="100 40" pos="10 20")", {-40, 0, 100, 40}},
        {R"(size="100" dock="top-right" pos="-10 0")", {250, 540, 100, 100}},
        {R"(stretch="both" margin="10 20 30 40")", {-350, -600, 680, 1220}},
        {R"(stretch="x" dock="bottom-left" height="96" margin="20 0")", {-340, -640, 680, 96}},
    };
    for (const auto& [attributes, expected] : cases)
        EXPECT_EQ(Load("<Node " + attributes + "/>").WorldRect(), expected) << attributes;
}

TEST_F(LayoutsTest, PiecesTakeParametersStylesAndChildren) {
    Layouts::Define("ProbeStyles", R"(<Styles>
        <Color name="probeRed" value="#FF0000"/>
        <Style name="probeBase" amount="1" tint="probeRed 0.5" size="10"/>
        <Style name="probeMore" style="probeBase" amount="2"/>
    </Styles>)");
    Layouts::Define("ProbeFrame", R"x(<Piece title="" close="OnPick(9)" size="50">
        <Node stretch="both">
          <Node name="Panel" size="{size}">
            <Node name="Title" if="{title}" literal="{title} {0}"/>
            <Slot/>
            <Button if="{close}" bind="_button" click="{close}"/>
          </Node>
          <Slot name="footer"><Node name="Plain"/></Slot>
        </Node>
    </Piece>)x");
    // The amount on the tag beats the 2 of probeMore, which beats the 1 of probeBase. The tag
    // gives no size, so the style's 10 replaces the piece's default 50 and reaches Panel through
    // {size}.
    Node& root = Load(R"(<ProbeFrame script="ProbeView" style="probeMore" title="Hi" amount="3">
        <Style name="own" size="7"/>
        <Node bind="_icon" style="own"/>
        <Node name="Note" slot="footer"/>
    </ProbeFrame>)");

    ProbeView& view = root.Get<ProbeView>();
    EXPECT_EQ(view.amount, 3);
    EXPECT_EQ(view.tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(view.icon->FullPath(), "Probe/Panel/_icon");
    EXPECT_EQ(view.icon->Size(), Vec2(7));
    EXPECT_EQ(root.FindChild("Panel")->Size(), Vec2(10));
    EXPECT_EQ(root.FindChild("Panel/Title/Text")->Get<Label>().Text(), "Hi {0}");
    EXPECT_TRUE(root.FindChild("Note") && !root.FindChild("Plain"));
    view.button->Click();
    EXPECT_THAT(view.picks, ElementsAre(9));

    // An empty parameter fails its if, so Title and Button are left out. Nothing is given for the
    // footer slot, which then keeps its own Plain.
    Node& bare = Load(R"(<ProbeFrame close=""/>)");
    EXPECT_EQ(bare.FindChild("Panel")->ChildCount(), 0);
    EXPECT_TRUE(bare.FindChild("Plain"));
}

TEST_F(LayoutsTest, RepeatsAreCentredAndBoundBeforeAnythingWakes) {
    ProbeView& view = Load(R"x(<ProbeView>
        <Button repeat="4" wrap="3" step="100 -50" pos="0 10" name="Day{n}" bind="_cells" click="OnPick({i})"/>
    </ProbeView>)x")
                          .Get<ProbeView>();

    ASSERT_EQ(view.cellsAtCreation, 4u);
    // Three columns 100 apart lie at x -100, 0 and 100, and two rows 50 apart lie 25 above and
    // below the y of pos, at 35 and -15. The fourth cell starts the second row in the left column:
    // a short row is not centred by itself.
    EXPECT_EQ(view.cells[2]->Position(), Vec2(100, 35));
    EXPECT_EQ(view.cells[3]->Position(), Vec2(-100, -15));
    // {n} counts from 1, {i} from 0.
    EXPECT_EQ(view.cells[3]->Name(), "Day4");
    EXPECT_EQ(view.cells[3]->Get<Button>().ActionName(), "OnPick(3)");
}

TEST_F(LayoutsTest, ACloneIsBoundAfreshAndStillReachesTheScriptAroundIt) {
    Node& root = Load(R"x(<ProbeView>
        <ProbeCell name="Cell" bind="_cells" active="false" click="OnPick(5)">
          <Node name="Inner" bind="_icon"/>
          <Node name="Outer" bind="ProbeView._icon"/>
        </ProbeCell>
    </ProbeView>)x");
    ProbeView& view = root.Get<ProbeView>();
    ProbeCell& original = view.cells.at(0)->Get<ProbeCell>();
    original.GetNode().SetSize({30, 40});

    // The copy goes under Root() and not into the ProbeView, yet its click still reaches that
    // view. Its own _icon points to its own Inner, while the view's fields stay with the original:
    // _cells does not grow and _icon is not moved to the copy's Outer.
    ProbeCell& copy = Layouts::Clone(original, Root());
    EXPECT_EQ(copy.icon.Get(), copy.GetNode().FindChild("Inner"));
    EXPECT_EQ(copy.GetNode().Size(), Vec2(30, 40));
    EXPECT_EQ(view.icon.Get(), root.FindChild("Cell/Outer"));
    EXPECT_EQ(view.cells.size(), 1u);
    copy.GetNode().Get<Button>().Click();
    EXPECT_THAT(view.picks, ElementsAre(5));
    EXPECT_THROW(Layouts::Clone(Root().AddChild(), Root()), LayoutError);
}

TEST_F(LayoutsTest, OverridesWinAndMustMatch) {
    Layouts::Define("Probe", R"(<Node><ProbeView amount="1"/></Node>)");
    EXPECT_EQ(Layouts::Build("Probe", {"ProbeView.amount=8"})->FindInChildren<ProbeView>()->amount, 8);
    // In turn: a value that is no number, a field the script lacks, a script the layout lacks, and
    // a field without its script.
    for (const char* bad : {"ProbeView.amount=x", "ProbeView.other=1", "Other.amount=1", "amount=1"})
        EXPECT_THROW(Layouts::Build("Probe", {bad}), OverrideError) << bad;
}

// The start scene is built ahead while the window opens: it wakes when it is loaded, and is not built twice; the load
// of a restart builds it anew.
TEST_F(LayoutsTest, AStartSceneBuiltAheadWakesWhenLoadedAndIsBuiltOnce) {
    Layouts::Define("Probe", "<Node><ProbeWaker/></Node>");
    StartScene::Choose("Probe", {});
    std::vector<const Node*> prepared;
    StartScene::BeforeWaking([&](const Node& scene) { prepared.push_back(&scene); });
    ProbeWaker::woken = 0;

    StartScene::BuildAhead();
    EXPECT_EQ(ProbeWaker::woken, 0);
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0]->Parent(), nullptr);
    StartScene::Load();
    EXPECT_EQ(ProbeWaker::woken, 1);
    EXPECT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0]->Parent(), &Root());
    StartScene::Load();
    EXPECT_EQ(prepared.size(), 2u);
    EXPECT_EQ(ProbeWaker::woken, 2);
}

TEST_F(LayoutsTest, RefusesFaultsWithFileAndLine) {
    // ProbeLoop uses Probe, so a Probe that uses ProbeLoop closes the circle.
    Layouts::Define("ProbeLoop", "<Node><Probe/></Node>");
    const std::pair<std::string, std::string> cases[] = {
        {"<Nothing/>", "unknown tag Nothing"},
        {R"(<Node colour="red"/>)", "unknown attribute"},
        {R"(<Node script="Nothing"/>)", "unknown script"},
        {R"(<Node style="nothing"/>)", "unknown style"},
        {R"(<Style name="s" style="s"/><Node style="s"/>)", "builds on itself"},
        {R"(<Node bind="_nothing"/>)", "unknown field"},
        {R"(<Node bind="_button"/>)", "not of the type"},
        {R"(<Node bind="_icon"/><Node bind="_icon"/>)", "bound twice"},
        {R"(<Button click="OnNothing"/>)", "unknown action"},
        {R"(<Button click="OnPick"/>)", "needs an argument"},
        {"<ProbeCell/>", "_icon"},
        {R"(<Node size="1 2 3"/>)", "size"},
        {R"(<ProbeView tint="nothing"/>)", "no colour"},
        {R"(<Node name="{nothing}"/>)", "no parameter"},
        {R"(<ProbeLoop><Node slot="nothing"/></ProbeLoop>)", "no slot"},
        {"<Node a=b/>", "attribute"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Load("<ProbeView>\n" + fault.first + "\n</ProbeView>"); },
                    ThrowsMessage<LayoutError>(AllOf(testing::StartsWith("Probe.xml:2: "), HasSubstr(fault.second))));
    EXPECT_THAT([&] { Load("<ProbeLoop/>"); }, ThrowsMessage<LayoutError>(HasSubstr("contains itself")));
    EXPECT_THROW(Layouts::Build("../Nothing"), LayoutError);
    // A load that fails part way must leave no half-built nodes under the root.
    EXPECT_EQ(Root().ChildCount(), 0);
}

}  // namespace
}  // namespace keepsake
