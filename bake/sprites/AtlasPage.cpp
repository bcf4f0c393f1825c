/*
 * Spreads sprites over atlas pages and describes the job that draws each page. Pack calls FillPage
 * until no sprite is left, each call taking what fits and leaving the rest in the list. Png then
 * hands the positions and the sprites' pixels, in the same order, to Compose, which copies them
 * into one image. Each padded sprite must fit within MaxPageSize both ways, since Pack ends only
 * because every page takes at least one.
 */
#include "bake/sprites/AtlasPage.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_rect_pack.h>

#include "bake/graphics/Canvas.h"
#include "bake/sprites/SpritePixels.h"
#include "engine/render/Bitmap.h"

namespace keepsake::bake {

namespace {

// About the side of a square that would hold them all.
int ChooseWidth(const std::vector<const Sprite*>& sprites) {
    constexpr double Slack = 1.25;
    double area = 0;
    int widest = 0;
    for (const Sprite* sprite : sprites) {
        area += sprite->PaddedWidth() * sprite->PaddedHeight();
        widest = std::max(widest, sprite->PaddedWidth());
    }
    // Four sprites of 100 by 100 cover 40000 pixels, which gives 200 * 1.25 = 250. The page is
    // never narrower than its widest sprite.
    return static_cast<int>(std::clamp<double>(std::sqrt(area) * Slack, widest, MaxPageSize));
}

// Takes from `sprites` those that fit on one page.
AtlasPage FillPage(std::vector<const Sprite*>& sprites) {
    std::vector<stbrp_rect> rects(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        rects[i].w = sprites[i]->PaddedWidth();
        rects[i].h = sprites[i]->PaddedHeight();
    }
    // One node for each pixel of the greatest width, so that stb_rect_pack need not round widths
    // up.
    std::vector<stbrp_node> nodes(MaxPageSize);
    stbrp_context packer;
    stbrp_init_target(&packer, ChooseWidth(sprites), MaxPageSize, nodes.data(), MaxPageSize);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    AtlasPage page;
    std::vector<const Sprite*> leftOver;
    // stb_rect_pack sorts the rectangles but restores their order, so rects[i] still belongs to
    // sprites[i].
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (!rects[i].was_packed) {
            leftOver.push_back(sprites[i]);
            continue;
        }
        page.placements.push_back({sprites[i], rects[i].x, rects[i].y});
        // The page shrinks to what is used, which may be less than the width given to the packer.
        page.width = std::max(page.width, rects[i].x + rects[i].w);
        page.height = std::max(page.height, rects[i].y + rects[i].h);
    }
    sprites = std::move(leftOver);
    return page;
}

struct Area {
    int x, y, width, height;
};

std::string Compose(int width, int height, const std::vector<Area>& areas, const std::vector<std::string>& pixels) {
    // Starts zeroed, so gaps between sprites stay zero.
    std::string page(static_cast<size_t>(width * height * Bitmap::Channels), '\0');
    for (size_t i = 0; i < areas.size(); ++i) {
        const Area& area = areas[i];
        for (int row = 0; row < area.height; ++row) {
            // Rows lie tightly packed in the source, but a full page width apart in the target.
            std::copy_n(pixels[i].data() + row * area.width * Bitmap::Channels, area.width * Bitmap::Channels,
                        page.data() + ((area.y + row) * width + area.x) * Bitmap::Channels);
        }
    }
    return EncodePng(page, width, height);
}

}  // namespace

std::vector<AtlasPage> AtlasPage::Pack(std::vector<const Sprite*> sprites) {
    std::vector<AtlasPage> pages;
    while (!sprites.empty()) pages.push_back(FillPage(sprites));
    return pages;
}

Product AtlasPage::Png(const std::string& label) const {
    JobKey key("atlas page", 1);
    std::vector<Area> areas;
    std::vector<Product> pixels;
    for (const auto& [sprite, x, y] : placements) {
        key.Add(x).Add(y);
        areas.push_back({x, y, sprite->PaddedWidth(), sprite->PaddedHeight()});
        pixels.push_back(SpritePixels(*sprite));
    }
    // The lambda holds copies of the size and areas, so it does not depend on this page staying
    // alive.
    return Product(label, key, std::move(pixels), [width = width, height = height, areas](const auto& inputs) {
        return Compose(width, height, areas, inputs);
    });
}

}  // namespace keepsake::bake
