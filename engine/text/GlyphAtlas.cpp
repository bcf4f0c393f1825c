#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <future>
#include <set>

#include "engine/core/Clock.h"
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
/// Fewer new glyphs than this are not worth another thread.
constexpr size_t GlyphsPerThread = 12;
constexpr size_t MostThreads = 4;

PerRun<GlyphAtlas> atlas;

int ToSteps(float pixels) {
    return RoundToInt(pixels * StepsPerPixel);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return *atlas;
}

// The middle of the solid square on the square page, and within it on the shorter ones: on the first page the point
// is half a row from the top, the middle of the square's first row.
Vec2 GlyphAtlas::SolidUv() {
    static_assert(FirstPageRows * SolidSide / 2 >= PageSide / 2, "the solid point must lie within the square");
    return Vec2(SolidSide / 2.0f / PageSide);
}

GlyphAtlas::Key GlyphAtlas::KeyOf(const Font& font, unsigned glyph, float size, float spread, float shift) {
    return {&font, glyph, ToSteps(size), ToSteps(spread), ToSteps(shift)};
}

Font::GlyphPicture GlyphAtlas::Rasterise(const Key& key) {
    return key.font->Rasterise(key.glyph, key.size / StepsPerPixel, key.spread / StepsPerPixel,
                               key.shift / StepsPerPixel);
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, unsigned glyph, float size, float spread, float shift) {
    // What an earlier frame noted and then did not draw is let go.
    if (_wantedFrame != Clock::Frame()) _wanted.clear();
    if (!_wanted.empty()) RasteriseWanted();
    const Key key = KeyOf(font, glyph, size, spread, shift);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    return Place(key, Rasterise(key));
}

void GlyphAtlas::Want(const Font& font, unsigned glyph, float size, float spread, float shift) {
    if (_wantedFrame != Clock::Frame()) {
        _wanted.clear();
        _wantedFrame = Clock::Frame();
    }
    _wanted.push_back(KeyOf(font, glyph, size, spread, shift));
}

// A form's texts bring many new glyphs at once. The pictures do not depend on the order they are made in, and they are
// placed in the order they were asked for, so the page comes out the same however the threads ran.
void GlyphAtlas::RasteriseWanted() {
    if (_wantedFrame != Clock::Frame()) return _wanted.clear();
    std::vector<Key> fresh;
    std::set<Key> seen;
    for (const Key& key : std::exchange(_wanted, {}))
        if (!_entries.contains(key) && seen.insert(key).second) fresh.push_back(key);

    std::vector<Font::GlyphPicture> pictures(fresh.size());
    const size_t threads = std::min(fresh.size() / GlyphsPerThread, MostThreads);
    const auto rasterise = [&](size_t first, size_t step) {
        for (size_t i = first; i < fresh.size(); i += step) pictures[i] = Rasterise(fresh[i]);
    };
    if (threads < 2) {
        rasterise(0, 1);
    } else {
        // The game's thread only waits, so that the frame's own work is what is left.
        std::vector<std::future<void>> helpers;
        for (size_t first = 0; first < threads; ++first)
            helpers.push_back(std::async(std::launch::async, rasterise, first, threads));
        for (std::future<void>& helper : helpers) helper.get();
    }

    for (size_t i = 0; i < fresh.size(); ++i) Place(fresh[i], pictures[i]);
}

GlyphAtlas::Entry GlyphAtlas::Place(const Key& key, const Font::GlyphPicture& picture) {
    const PixelSize padded{picture.size.width + 2 * Margin, picture.size.height + 2 * Margin};
    if (picture.coverage.empty() || std::max(padded.width, padded.height) > PageSide / 2) return _entries[key];

    // A glyph too tall for a short fresh page waits for a taller one; the square page holds any.
    std::optional<PixelRect> place = Allocate(padded);
    while (!place) {
        StartPage();
        place = Allocate(padded);
    }
    _page->SetPixels({place->x + Margin, place->y + Margin, picture.size.width, picture.size.height},
                     picture.coverage.data());

    const Vec2 extent(padded.width, padded.height), corner(place->x, place->y);
    const Vec2 bottomLeft(picture.left - Margin, picture.top + Margin - padded.height);
    const Vec2 page(PageSide, _pageRows);
    return _entries[key] = {Rect::FromCorners(bottomLeft, bottomLeft + extent),
                            Rect::FromCorners(corner / page, (corner + extent) / page)};
}

void GlyphAtlas::StartPage() {
    ++_generation;
    _entries.clear();
    _shelves.clear();
    _pageRows = _pageRows == 0 ? FirstPageRows : std::min(2 * _pageRows, PageSide);
    const PixelSize size{PageSide, _pageRows};
    _page = Texture::Blank({}, "Glyphs");
    _page->SetPixels(Texture::Format::Coverage, size, std::vector<uint8_t>(size.Area()));

    const std::vector<uint8_t> solid(SolidSide * SolidSide, 255);
    _page->SetPixels(Allocate({SolidSide, SolidSide}).value(), solid.data());
}

std::optional<PixelRect> GlyphAtlas::Allocate(PixelSize size) {
    const int height = (size.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& one) { return one.height == height && one.used + size.width <= PageSide; });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + height > _pageRows) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, height, 0});
    }
    return PixelRect{std::exchange(shelf->used, shelf->used + size.width), shelf->top, size.width, size.height};
}

}  // namespace keepsake
