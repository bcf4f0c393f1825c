/*
 * Renders a sprite's SVG to RGBA, gives colour to the clear pixels near the drawing and then adds
 * the padding. All of this happens inside the product's job, under a key made from the inputs of
 * the rendering.
 */
#include "bake/sprites/SpritePixels.h"

#include <algorithm>
#include <cstring>

#include "bake/core/BakeError.h"
#include "bake/graphics/Svg.h"
#include "engine/render/Bitmap.h"

namespace keepsake::bake {

namespace {

constexpr int Alpha = 3;
constexpr int BleedReach = 2;

// Gives each clear pixel the colour of the most opaque one within reach.
void Bleed(std::string& rgba, int width, int height) {
    auto* const pixels = reinterpret_cast<unsigned char*>(rgba.data());
    for (int y = 0; y < height; ++y) {
        const int top = std::max(y - BleedReach, 0), bottom = std::min(y + BleedReach, height - 1);
        for (int x = 0; x < width; ++x) {
            unsigned char* const pixel = pixels + (y * width + x) * Bitmap::Channels;
            // Filled pixels keep their alpha of 0, and a neighbour is chosen only if its alpha is
            // higher. So working in place is sound: a colour filled in earlier is never passed on.
            if (pixel[Alpha] != 0) continue;
            const int left = std::max(x - BleedReach, 0), right = std::min(x + BleedReach, width - 1);
            const unsigned char* best = pixel;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const unsigned char* const other = pixels + (row * width + column) * Bitmap::Channels;
                    if (other[Alpha] > best[Alpha]) best = other;
                }
            }
            // Copies the three colour bytes and leaves alpha alone. With nothing opaque in reach
            // `best` is still the pixel itself, an overlap that memmove permits.
            std::memmove(pixel, best, Alpha);
        }
    }
}

std::string RepeatEdges(const std::string& rgba, const Sprite& sprite) {
    const size_t rowBytes = static_cast<size_t>(sprite.width) * Bitmap::Channels;
    std::string padded;
    for (int y = -SpritePadding; y < sprite.height + SpritePadding; ++y) {
        // With a height of 10, y runs from -2 to 11: rows -2 and -1 repeat row 0, and rows 10 and
        // 11 repeat row 9. The corners thus repeat the corner pixels.
        const char* row = rgba.data() + static_cast<size_t>(std::clamp(y, 0, sprite.height - 1)) * rowBytes;
        for (int i = 0; i < SpritePadding; ++i) padded.append(row, Bitmap::Channels);
        padded.append(row, rowBytes);
        for (int i = 0; i < SpritePadding; ++i) padded.append(row + rowBytes - Bitmap::Channels, Bitmap::Channels);
    }
    return padded;
}

std::string Draw(const Sprite& sprite) {
    try {
        std::string rgba = RenderSvg(sprite.svg, sprite.width, sprite.height).Rgba();
        // Must come before the padding is added, so that the repeated edges carry the filled-in
        // colours too.
        Bleed(rgba, sprite.width, sprite.height);
        return RepeatEdges(rgba, sprite);
    } catch (const std::runtime_error& error) {
        throw BakeError(sprite.file, sprite.row, error.what());
    }
}

}  // namespace

Product SpritePixels(const Sprite& sprite) {
    // Name, border and page set do not alter the pixels, so they stay out of the key. The job
    // captures a copy of the sprite and does not need the caller's to live on.
    const JobKey key = JobKey("sprite", 1).Add(sprite.svg).Add(sprite.width).Add(sprite.height);
    return Product(sprite.name, key, [sprite] { return Draw(sprite); });
}

}  // namespace keepsake::bake
