#include "engine/text/GlyphAtlas.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/text/Font.h"

namespace keepsake {

namespace {

/// Clear pixels on every side of a glyph, which its quad includes so that its edge is smooth at any angle.
constexpr int Margin = 1;
constexpr int ShelfStep = 8;
constexpr int SolidSide = 4;
/// Lengths that differ by less than a step share a picture.
constexpr float StepsPerPixel = 8;

PerRun<GlyphAtlas> atlas;

int ToSteps(float pixels) {
    return RoundToInt(pixels * StepsPerPixel);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return *atlas;
}

Vec2 GlyphAtlas::SolidUv() {
    return Vec2(SolidSide / 2.0f / PageSide);
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, unsigned glyph, float size, float spread, float shift) {
    const Key key{&font, glyph, ToSteps(size), ToSteps(spread), ToSteps(shift)};
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;

    const Font::GlyphPicture picture =
        font.Rasterise(glyph, key.size / StepsPerPixel, key.spread / StepsPerPixel, key.shift / StepsPerPixel);
    const PixelSize padded{picture.size.width + 2 * Margin, picture.size.height + 2 * Margin};
    if (picture.coverage.empty() || std::max(padded.width, padded.height) > PageSide / 2) return _entries[key];

    std::optional<PixelRect> place = Allocate(padded);
    if (!place) {
        StartPage();
        place = Allocate(padded);
    }
    _page->SetPixels({place->x + Margin, place->y + Margin, picture.size.width, picture.size.height},
                     picture.coverage.data());

    const Vec2 extent(padded.width, padded.height), corner(place->x, place->y);
    const Vec2 bottomLeft(picture.left - Margin, picture.top + Margin - padded.height);
    return _entries[key] = {Rect::FromCorners(bottomLeft, bottomLeft + extent),
                            Rect::FromCorners(corner / float{PageSide}, (corner + extent) / float{PageSide})};
}

void GlyphAtlas::StartPage() {
    ++_generation;
    _entries.clear();
    _shelves.clear();
    constexpr PixelSize Size{PageSide, PageSide};
    _page = Texture::Blank({}, "Glyphs");
    _page->SetPixels(Texture::Format::Coverage, Size, std::vector<uint8_t>(Size.Area()));

    const std::vector<uint8_t> solid(SolidSide * SolidSide, 255);
    _page->SetPixels(Allocate({SolidSide, SolidSide}).value(), solid.data());
}

std::optional<PixelRect> GlyphAtlas::Allocate(PixelSize size) {
    const int height = (size.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& one) { return one.height == height && one.used + size.width <= PageSide; });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + height > PageSide) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, height, 0});
    }
    return PixelRect{std::exchange(shelf->used, shelf->used + size.width), shelf->top, size.width, size.height};
}

}  // namespace keepsake
