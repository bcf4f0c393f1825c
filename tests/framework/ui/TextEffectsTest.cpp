/*
 * Loads labels and images from markup, applies text effects or links to them, and checks the
 * results in three ways: by mesh corners, by layout positions and by counting pixels of a captured
 * frame. `Text` and `RichText` build the labels that most tests start from. `Quad` and `Pen` turn
 * a glyph index into coordinates, so that expectations follow the layout instead of fixed font
 * metrics. Taps on links end up in `tapped`, in the order in which they were heard.
 */
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "framework/ui/text/CorvaneLinkImageText.h"
#include "framework/ui/text/CorvaneTextOutline.h"
#include "tests/engine/ui/WidgetTest.h"

namespace keepsake {

namespace {

using testing::ElementsAre;

struct TextEffectsTest : WidgetTest {
    Label& Text(std::string text, std::string_view attributes, std::string_view tag = "Label") {
        // The text is set after loading and not written into the markup, so it can hold line
        // feeds, quotes and tags without escapes.
        Label& label =
            Load(Format(R"(<{0} size="400 300" fontSize="40" align="topLeft" {1}/>)", tag, attributes)).Get<Label>();
        label.SetText(std::move(text));
        return label;
    }
    CorvaneLinkImageText& RichText(std::string text) {
        // The cast holds only because the tag passed here makes a `CorvaneLinkImageText`; change
        // both together.
        auto& label = static_cast<CorvaneLinkImageText&>(Text(std::move(text), "", "CorvaneLinkImageText"));
        label.onHrefClick.Add(this, [this](const std::string& target) { tapped.push_back(target); });
        return label;
    }
    // Each quad takes six vertices, of which 1 and 4 are opposite corners. Glyphs come first and
    // strokes after them: with ten glyphs, index 10 is the first underline. An index past the mesh
    // throws.
    static Rect Quad(Label& label, size_t index) {
        const auto& vertices = label.CurrentMesh().vertices;
        return Rect::FromCorners(vertices.at(index * 6 + 4).position, vertices.at(index * 6 + 1).position);
    }
    static Vec2 Pen(const Label& label, size_t glyph) {
        return label.LayoutOrigin() + label.Layout().glyphs.at(glyph).origin;
    }
    static int PixelsOf(Color color) {
        const Bitmap picture = Renderer::Capture();
        // Only exact matches count, so pixels blended at the edge of a letter are left out. The
        // text must be drawn inside this part of the picture to be seen.
        int count = 0;
        for (int y = 480; y < 600; ++y)
            for (int x = 150; x < 400; ++x) count += picture.At(x, y) == color;
        return count;
    }

    std::vector<std::string> tapped;
};

TEST_F(TextEffectsTest, SpacingStartsAfreshOnEachLineAndTheGradientGoesByCorner) {
    Label& plain = Text("abc\nde", "");
    Label& spaced = Text("abc\nde", R"(script="CorvaneTextExpand" useAlign="true" wordSpace="2" lineSpace="5"
        useGradientColor="true" gradientColor2="#FF0000" gradientColor3="#0000FF")");
    // A line feed has an index of its own: `c` is 2, `d` is 4 and `e` is 5. `c` has two gaps
    // before it and moves by 2 * 2 = 4, while `e` has only the one on its own line and moves by 2.
    for (const auto& [glyph, moved] : {std::pair(0, Vec2(0)), {2, {4, 0}}, {4, {0, 5}}, {5, {2, 5}}})
        EXPECT_EQ(Quad(spaced, glyph).Min() - Quad(plain, glyph).Min(), moved) << glyph;
    // Vertices 7 and 10 are corners 1 and 4 of the second glyph, 6 + 1 and 6 + 4.
    EXPECT_EQ(spaced.CurrentMesh().vertices[7].color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(spaced.CurrentMesh().vertices[10].color, Color::FromRgb(0x0000FF));
}

TEST_F(TextEffectsTest, UnderlinesARangeLineByLineWithoutTheLineFeeds) {
    // The range 8 to 1 is given backwards and still covers glyphs 1 to 8, both included. The range
    // 50 to 60 lies past the text and adds no stroke.
    Label& label = Text("abc\nde\nfgh", R"(script="CorvaneTextExpand" useUnderline="true" lineHeight="4"
        lineAlignToMiddle="true" lineColor="#FF0000" useCustomLineIndexArray="true" customLineIndexArray="8 1, 50 60")");
    ASSERT_EQ(label.CurrentMesh().vertices.size(), (10u + 3) * 6);
    // The first glyph of each stroke, and the glyph at whose pen it ends. The first two strokes
    // end where the line feed begins, the last one before `h`.
    const std::pair<int, int> spans[] = {{1, 3}, {4, 6}, {7, 9}};
    for (int line = 0; line < 3; ++line) {
        const Rect stroke = Quad(label, 10 + line);
        EXPECT_NEAR(stroke.x, Pen(label, spans[line].first).x, 0.01);
        EXPECT_NEAR(stroke.Max().x, Pen(label, spans[line].second).x, 0.01);
        EXPECT_NEAR(stroke.Center().y, 150 - 48 * (line + 0.5), 0.01);
    }
    EXPECT_GT(PixelsOf(Color::FromRgb(0xFF0000)), 200);
}

TEST_F(TextEffectsTest, OutlineSurroundsTheLettersAndLeavesThemAsTheyWere) {
    const Color red = Color::FromRgb(0xFF0000), blue = Color::FromRgb(0x0000FF);
    Label& label = Text("Hi you", R"(script="CorvaneTextOutline" OutlineColor="#FF0000")");
    auto& outline = label.GetNode().Get<CorvaneTextOutline>();
    EXPECT_EQ(label.GetMaterial(), nullptr);
    // Counted before the outline gets a width, as the measure for what follows.
    const int letters = PixelsOf(Color::White());

    outline.SetOutlineWidth(3);
    EXPECT_NEAR(PixelsOf(Color::White()), letters, letters / 20.0);
    const int edge = PixelsOf(red);
    EXPECT_GT(edge, letters / 2);
    outline.ChangeColor("#0000FF");
    EXPECT_EQ(PixelsOf(blue), edge);
    // A second label with the same colour and width gets the very same material. Its text is
    // empty, so it adds no pixels to the later count.
    EXPECT_EQ(label.GetMaterial(),
              Text("", R"(script="CorvaneTextOutline" OutlineColor="#0000FF" OutlineWidth="3")").GetMaterial());
    outline.SetEnabled(false);
    EXPECT_EQ(PixelsOf(blue), 0);
}

TEST_F(TextEffectsTest, FlipMirrorsAboutTheCentreWhateverThePivot) {
    auto& image = Load(R"(<Image size="100 40" pivot="bottom-left" script="Flip" flipType="HorizontalAndVertical"/>)")
                      .Get<Image>();
    // Mirroring about the centre (50, 20) takes the corner (0, 40) to (100, 0). About the pivot it
    // would land at (0, -40).
    EXPECT_EQ(image.CurrentMesh().vertices[0].position, Vec2(100, 0));
}

TEST_F(TextEffectsTest, LinksAreTappedOnEveryLineTheyCover) {
    auto& simple = Load(R"(<CorvaneLinkImageText literal="See &lt;a href=shop>the shop&lt;/a> now"/>)")
                       .Get<CorvaneLinkImageText>();
    EXPECT_EQ(simple.OutputText(), "See the shop now");
    // The indices count four to a character of the output text: the link begins at character 4, so
    // 4 * 4 = 16, and ends with character 11, so 11 * 4 + 3 = 47.
    EXPECT_EQ(simple.HrefInfos().at(0).startIndex, 16);
    EXPECT_EQ(simple.HrefInfos().at(0).endIndex, 47);

    auto& label = RichText(
        "<color=red>Да</color><quad name=Common/icon_gold size=40 width=1 />"
        "<a href=one>ab\ncd</a>ef<a href=two>g</a>");
    // The two Cyrillic letters are glyphs 0 and 1 though each takes two bytes, and the picture is
    // glyph 2. Only 3 and 7, on either side of the line feed, and 10 lie in links.
    for (const int glyph : {1, 2, 3, 7, 8, 10}) Tap(Pen(label, glyph) + Vec2(8));
    Tap({150, -100});
    EXPECT_THAT(tapped, ElementsAre("one", "one", "two"));
}

TEST_F(TextEffectsTest, PicturesTakeTheirRoomInTheLineAndArePooled) {
    auto& label =
        RichText("a<quad name=Common/icon_gold size=60 width=1 />b<quad name=Common/icon_gold size=30 width=1 />");
    const auto images = label.GetNode().FindAllInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->GetNode().Size(), Vec2(60));
    EXPECT_NEAR(images[0]->GetNode().WorldRect().x, Pen(label, 1).x, 0.01);
    EXPECT_NEAR(images[0]->GetNode().WorldRect().Max().x, Pen(label, 2).x, 0.5);

    // The size `50%` is not taken as a picture and leaves no glyph, so the ticket is the first
    // picture and reuses the first image. The second image is disabled but stays a child, which
    // keeps the pointers in `images` usable.
    label.SetText("<quad name=Common/icon_gold size=50% width=1 /><quad name=Common/icon_ticket size=20 width=1 />");
    EXPECT_EQ(label.Layout().glyphs.size(), 1u);
    EXPECT_EQ(images[0]->GetSprite()->name, "Common/icon_ticket");
    EXPECT_FALSE(images[1]->Enabled());
    EXPECT_EQ(label.GetNode().ChildCount(), 2);
}

}  // namespace

}  // namespace keepsake
