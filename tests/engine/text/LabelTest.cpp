/*
 * Puts a Label on a test stage and reads back its line breaks, font size, mesh and translated
 * text. A test changes the text, the node's size or the window and then asks Layout() or
 * CurrentMesh(), which answer for the new state without a Step in between. Glyphs come from the
 * shared GlyphAtlas::Current(), whose version and generation two tests watch.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshEffect.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Labels : public testing::Test, protected TestStage {
protected:
    /// Its lines, with '|' between them.
    std::string Lines() const {
        const std::u32string text = DecodeUtf8(label.Text());
        const TextLayout& layout = label.Layout();
        std::u32string lines;
        for (const TextLayout::Line& line : layout.lines) {
            if (!lines.empty()) lines += U'|';
            // Takes one glyph for one character, so it suits text without tags or ligatures. A
            // line needs at least one glyph; an empty line has that of its newline.
            lines += text.substr(layout.glyphs.at(line.firstGlyph).character, line.glyphCount);
        }
        return EncodeUtf8(lines);
    }

    Node& node = Root().AddChild();
    Label& label = node.Add<Label>();
};

TEST_F(Labels, BreakLinesAsEachScriptDoes) {
    struct Case {
        std::string text, widthOf, expected;
    };
    label.SetShrinkToFit(false);
    for (const auto& [text, widthOf, expected] : {
             Case{"one two three", "one two thr", "one two |three"},
             Case{"a\n\nb", "wide enough", "a\n|\n|b"},
             Case{"Unbreakable", "Unbrea", "Unbrea|kable"},
             Case{"Собери три плитки", "Собери три пл", "Собери три |плитки"},
             Case{"集めよう。次へ", "集めよう", "集めよ|う。次へ"},
             Case{"타일을 모으세요", "타일을 모으", "타일을 |모으세요"},
         }) {
        // The node is 1 wider than a leading part of the text. In the Japanese case 集めよう would
        // fit, but 。 may not start a line, so う goes down with it. Korean breaks at the space and
        // not between syllables, and a single long word is cut where it must be.
        node.SetSize({label.Measure(widthOf).x + 1, 0});
        label.SetText(text);
        EXPECT_EQ(Lines(), expected);
        for (const auto& glyph : label.Layout().glyphs) EXPECT_NE(glyph.id, 0u) << text;
    }
}

TEST_F(Labels, ShrinkUntilTheyFitAndTellWhenTheyCannot) {
    label.SetFontSize(40);
    label.SetText("Weitermachen");
    node.SetSize({label.PreferredWidth(), label.PreferredHeight()});
    EXPECT_EQ(label.Layout().fontSize, 40);

    node.SetSize({label.PreferredWidth() * 0.76f, 200});
    // 40 * 0.76 = 30.4, which comes out as 30, and the word stays on one line.
    EXPECT_EQ(label.Layout().fontSize, 30);
    EXPECT_EQ(Lines(), "Weitermachen");
    EXPECT_FALSE(label.IsClipped());

    node.SetSize({80, 40});
    EXPECT_EQ(label.Layout().fontSize, 24);
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(Labels, ReadNestedTagsAndLeaveTheRestAsText) {
    label.SetAlpha(0.5f);
    label.SetText("a<color=#FF0000>b<size=48>c</size></color><d></size>");
    const auto& glyphs = label.Layout().glyphs;
    // The unknown tag d and the last closing tag, which has nothing left to close, stay as text: 3
    // + 3 + 7 = 13 glyphs.
    ASSERT_EQ(glyphs.size(), std::string_view("abc<d></size>").size());
    EXPECT_THAT((std::vector{glyphs[1].size, glyphs[2].size, glyphs[3].size}), ElementsAre(24, 48, 24));
    // A glyph has six vertices, so glyph * 6 is its first. The label's alpha of 0.5 shows as 80 in
    // hex, on the tag's red as well.
    const auto colorOf = [&](int glyph) { return label.CurrentMesh().vertices.at(glyph * 6).color.ToHex(); };
    EXPECT_THAT((std::vector{colorOf(0), colorOf(2), colorOf(3)}), ElementsAre("FFFFFF80", "FF000080", "FFFFFF80"));
}

TEST_F(Labels, KeepTheirKeyUntilGivenPlainText) {
    std::string language = "en";
    label.SetKey("UI/Claim");
    EXPECT_EQ(label.Text(), "UI/Claim");
    Label::SetTranslator({&node, [&](std::string_view, std::string& text) { text += ":" + language; }});
    EXPECT_EQ(label.Text(), "UI/Claim:en");
    node.SetActive(false);
    language = "de";
    Label::TranslateAll();
    // The translator appends to the text it is given, so the missing ":en" shows that it was
    // handed the key again and not the last translation. The hidden label is reached too.
    EXPECT_EQ(label.Text(), "UI/Claim:de");
    label.SetText("12");
    Label::TranslateAll();
    EXPECT_EQ(label.Text(), "12");
}

TEST_F(Labels, GiveEffectsSixVerticesAGlyphAndTheOutlineFollows) {
    struct Lift : MeshEffect {
        size_t seen = 0;
        void ModifyMesh(Mesh& mesh) override {
            seen = mesh.vertices.size();
            for (Vertex& vertex : mesh.vertices) vertex.position.y += 100;
        }
    };
    label.SetText("fi x");
    label.SetOutlineColor(Color::Black());
    const Mesh before = label.CurrentMesh();
    Lift& lift = node.Add<Lift>();
    EXPECT_NEAR(label.CurrentMesh().vertices.at(0).position.y, before.vertices.at(0).position.y + 100, 0.01f);
    // Four glyphs, as f and i are not joined and the space counts. The effect does not see the
    // vertices of the outline, which is made from its result.
    EXPECT_EQ(lift.seen, 4 * 6u);
    lift.SetEnabled(false);
    EXPECT_EQ(label.CurrentMesh().Bounds(), before.Bounds());
}

// A label that is hidden until later, or that will show numbers, can have its glyphs made ahead: then showing its
// text, or any number in any place, makes none.
TEST_F(Labels, ShowPreparedCharactersAnywhereWithoutRasterisingMore) {
    node.SetSize({400, 60});
    label.SetFontSize(30);
    label.SetOutlineColor(Color::Black());
    label.SetAlign(TextAlign::Center);
    label.SetText("Combo!");
    label.PrepareGlyphs();
    label.PrepareGlyphs("+0123456789");
    const auto version = [] { return GlyphAtlas::Current().Page()->Version(); };
    const uint64_t prepared = version();
    for (const std::string text : {"Combo!", "+1", "+20", "+358", "+4096", "+71", "+999", "+12345"}) {
        // Centred texts of different widths put the same digit at different fractions of a pixel,
        // so each of those variants must have been prepared.
        label.SetText(text);
        (void)label.CurrentMesh();
        EXPECT_EQ(version(), prepared) << text;
    }
    label.SetText("+Q");
    (void)label.CurrentMesh();
    EXPECT_NE(version(), prepared) << "a glyph that was not prepared";
}

TEST_F(Labels, ShowOneTexelAPixelAtAnyWindowSizeAndOutliveAFullAtlas) {
    label.SetText("WM@&%QG");
    label.SetFontSize(100);
    // Each window width gives the glyphs another pixel size and so adds new ones, until the atlas
    // leaves its first generation. The last pass checks a mesh made while the page changed.
    for (int width = 540; GlyphAtlas::Current().Generation() == 1; width += 9) {
        Screen::SetSize({width, width * 2});
        const Mesh& mesh = label.CurrentMesh();
        ASSERT_EQ(mesh.runs.at(0).texture, GlyphAtlas::Current().Page());
        const Vertex &left = mesh.vertices.at(0), &right = mesh.vertices.at(1);
        // Compares widths, not heights: a page is PageSide wide in each generation, while its rows
        // change.
        ASSERT_NEAR((right.uv.x - left.uv.x) * GlyphAtlas::PageSide,
                    (right.position.x - left.position.x) * Screen::PixelsPerUnit(), 0.01f);
    }
}

TEST_F(Labels, LogACorruptOrMissingFontOnceAndShowNothing) {
    Folders::Current().package = scratch / "package";
    WriteFile(Folders::Current().Builtin() / "Fonts/Main.ttf", "not a font");
    label.SetText("Hello");
    EXPECT_TRUE(label.CurrentMesh().vertices.empty());
    EXPECT_EQ(label.PreferredWidth(), 0);
    // The mesh and the width were both asked for, yet each font is reported once: the corrupt one,
    // then the one that is not in the folder.
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("Main.ttf"), HasSubstr("Fallback.ttc")));
}

}  // namespace
}  // namespace keepsake
