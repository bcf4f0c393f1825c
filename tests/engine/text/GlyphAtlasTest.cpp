/*
 * Checks that the atlas gives a glyph the same place and pixels however it was asked for, and that
 * texture coordinates hold while its pages grow. Want announces a glyph and Find returns its
 * entry. Two of the tests compare the result with a second atlas that is asked through Find alone.
 */
#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

class GlyphAtlases : public testing::Test, protected TestStage {
protected:
    struct Ask {
        const Font* font;
        unsigned glyph;
        float size, spread, shift;
    };

    /// Both fonts, plain and outlined, at places between pixels, and some asked for twice: enough for several threads.
    static std::vector<Ask> Asks() {
        std::vector<Ask> asks;
        for (const std::u32string_view text : {U"Keepsake 0123456789 +$", U"集めよう、次へ"}) {
            const Font& font = *Font::For(text.front());
            // The shift runs through 0, 1/3 and 2/3 of a pixel as the list grows.
            for (const Font::ShapedGlyph& shaped : font.Shape(text, 0, static_cast<int>(text.size())))
                for (const float spread : {0.0f, 2.5f})
                    asks.push_back({&font, shaped.id, 30, spread, asks.size() % 3 / 3.0f});
        }
        asks.push_back(asks.front());
        return asks;
    }

    static void ExpectSame(const GlyphAtlas::Entry& found, const GlyphAtlas::Entry& expected, size_t ask) {
        EXPECT_EQ(found.bounds, expected.bounds) << ask;
        EXPECT_EQ(found.uv, expected.uv) << ask;
    }
};

TEST_F(GlyphAtlases, PlaceGlyphsAskedForAheadAsIfFoundOneByOne) {
    const std::vector<Ask> asks = Asks();
    ASSERT_GT(asks.size(), 48u);
    GlyphAtlas oneByOne, ahead;
    std::vector<GlyphAtlas::Entry> expected;
    for (const Ask& ask : asks)
        expected.push_back(oneByOne.Find(*ask.font, ask.glyph, ask.size, ask.spread, ask.shift));

    for (const Ask& ask : asks) ahead.Want(*ask.font, ask.glyph, ask.size, ask.spread, ask.shift);
    for (size_t i = 0; i < asks.size(); ++i)
        ExpectSame(ahead.Find(*asks[i].font, asks[i].glyph, asks[i].size, asks[i].spread, asks[i].shift), expected[i],
                   i);
    // Equal pixels over the whole page show that nothing was drawn twice or put elsewhere, which
    // the entries alone would not tell.
    EXPECT_EQ(ahead.Page()->ToBitmap().pixels, oneByOne.Page()->ToBitmap().pixels);
}

TEST_F(GlyphAtlases, ForgetWhatAnEarlierFrameAskedForAndDidNotFind) {
    const std::vector<Ask> asks = Asks();
    GlyphAtlas atlas, fresh;
    for (const Ask& ask : asks) atlas.Want(*ask.font, ask.glyph, ask.size, ask.spread, ask.shift);
    Step();
    // The last ask repeats the first, so it would land in the first place of the page even if the
    // old wishes were still remembered. The one before it would then come after all the others,
    // and differ from its place in the fresh atlas.
    const Ask& last = asks.at(asks.size() - 2);
    ExpectSame(atlas.Find(*last.font, last.glyph, last.size, last.spread, last.shift),
               fresh.Find(*last.font, last.glyph, last.size, last.spread, last.shift), 0);
}

TEST_F(GlyphAtlases, GrowEachFreshPageUntilItIsSquareAndMapGlyphsToTheirPixelsOnEvery) {
    GlyphAtlas atlas;
    const Font& font = *Font::For(U'W');
    const unsigned glyph = font.Shape(U"W", 0, 1).at(0).id;
    const auto expectSolidPoint = [&] {
        const Bitmap page = atlas.Page()->ToBitmap();
        // SolidUv takes no page, so the same coordinates must hit an opaque texel at each page
        // height.
        const Vec2 solid = GlyphAtlas::SolidUv() * Vec2(page.size.width, page.size.height);
        EXPECT_EQ(page.At(FloorToInt(solid.x), FloorToInt(solid.y)).a, 1) << "page " << atlas.Generation();
    };
    std::vector<int> rows{atlas.PageRows()};
    expectSolidPoint();
    // Each size asks for a new glyph, so the pages fill up. A growth counts as a generation too:
    // the first has a quarter of the rows, the second half, the third all, and the fourth is a
    // fresh page at full height.
    for (float size = 200; atlas.Generation() < 4; size += 0.125f) {
        const int generation = atlas.Generation();
        const GlyphAtlas::Entry entry = atlas.Find(font, glyph, size, 0, 0);
        if (atlas.Generation() != generation) {
            rows.push_back(atlas.PageRows());
            expectSolidPoint();
        }
        // The rows are read after Find, which may have changed the page: the entry refers to the
        // new height.
        const Vec2 pixels = entry.uv.Size() * Vec2(GlyphAtlas::PageSide, atlas.PageRows());
        ASSERT_NEAR(pixels.x, entry.bounds.width, 1e-3f) << size;
        ASSERT_NEAR(pixels.y, entry.bounds.height, 1e-3f) << size;
    }
    EXPECT_THAT(rows, testing::ElementsAre(GlyphAtlas::PageSide / 4, GlyphAtlas::PageSide / 2, GlyphAtlas::PageSide,
                                           GlyphAtlas::PageSide));
}

}  // namespace
}  // namespace keepsake
