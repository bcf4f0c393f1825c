#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <cairo.h>

namespace keepsake::bake {

/// Pixels to draw on with cairo, transparent at first, and their encodings.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_t* Context() const { return _context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }

    /// Rows from the top, with no gaps, of premultiplied 0xAARRGGBB.
    const uint32_t* Pixels() const;
    /// Rows from the top of red, green, blue and straight alpha bytes.
    std::string Rgba() const;

    std::string Png() const;
    /// `quality` runs from 1 to 100. Alpha is dropped.
    std::string Jpeg(int quality) const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> _context;
};

/// Encodes bytes laid out as those of Canvas::Rgba.
std::string EncodePng(const std::string& rgba, int width, int height);

}  // namespace keepsake::bake
