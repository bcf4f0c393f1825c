#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace keepsake {

/// The one texture that all text is drawn from. Glyphs are rasterised into it at the size they have on screen. When it
/// is full a fresh page takes its place, and meshes that still show the old one keep that alive. The first page is a
/// quarter as tall as the largest, which holds the texts of several screens, and each fresh page is twice as tall as
/// the one before until it is square: a page is held twice, as pixels and in the graphics context.
class GlyphAtlas {
public:
    static constexpr int PageSide = 2048;
    static constexpr int FirstPageRows = PageSide / 4;
    /// Larger text is drawn magnified.
    static constexpr float LargestGlyphSize = 256;

    struct Entry {
        /// In pixels from the pen, Y up; empty for a glyph with no ink.
        Rect bounds;
        Rect uv;
    };

    static GlyphAtlas& Current();
    /// A point that is solid on every page.
    static Vec2 SolidUv();

    GlyphAtlas() { StartPage(); }

    /// As for `Font::Rasterise`. It may start a new page.
    Entry Find(const Font& font, unsigned glyph, float size, float spread, float shift);
    /// Notes a glyph that `Find` is soon asked for. The next `Find` in the same frame first rasterises all the noted
    /// ones that are new, on several threads, and places them in the order they were noted.
    void Want(const Font& font, unsigned glyph, float size, float spread, float shift);
    /// Rasterises now what has been noted in this frame, as the next `Find` would.
    void RasteriseWanted();
    const TexturePtr& Page() const { return _page; }
    int PageRows() const { return _pageRows; }
    /// Counts the pages.
    int Generation() const { return _generation; }

private:
    struct Key {
        const Font* font;
        unsigned glyph;
        int size, spread, shift;

        auto operator<=>(const Key&) const = default;
    };
    struct Shelf {
        int top, height, used;
    };

    static Key KeyOf(const Font& font, unsigned glyph, float size, float spread, float shift);
    static Font::GlyphPicture Rasterise(const Key& key);
    Entry Place(const Key& key, const Font::GlyphPicture& picture);
    void StartPage();
    std::optional<PixelRect> Allocate(PixelSize size);

    TexturePtr _page;
    std::map<Key, Entry> _entries;
    std::vector<Key> _wanted;
    int64_t _wantedFrame = -1;
    std::vector<Shelf> _shelves;
    int _generation = 0;
    int _pageRows = 0;
};

}  // namespace keepsake
