#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace keepsake {

struct PixelSize {
    int width = 0, height = 0;

    size_t Area() const { return static_cast<size_t>(width) * height; }
    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory: RGBA bytes with straight alpha, top row first. Safe to use on any thread.
struct Bitmap {
    static constexpr int Channels = 4;
    /// Larger pictures are refused as corrupt.
    static constexpr int MaxSide = 8192;

    PixelSize size;
    std::vector<uint8_t> pixels;

    static Bitmap Filled(PixelSize size, Color color);
    /// From PNG or JPEG; none when the bytes are neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The same, reading the header only.
    static std::optional<PixelSize> SizeOf(std::string_view bytes);

    /// Hands the memory of these rows back to the system, for a picture that is read once, in order, and then let go:
    /// only the whole pages inside them go, and they read as zero after.
    void ReleaseRows(int first, int count);

    Color At(int x, int y) const;
    /// The part of `area` that lies inside the picture.
    Bitmap Cropped(PixelRect area) const;
    std::string ToPng() const;
    /// Alpha is dropped.
    std::string ToJpeg(int quality = 95) const;
};

}  // namespace keepsake
