/*
 * Renders a drawing once, finds the smallest rectangle that holds its ink and keeps only those
 * pixels, along with where they belong in the caller's units. Pasting then costs only the trimmed
 * area.
 */
#include "bake/stories/Cutout.h"

#include <algorithm>
#include <cmath>

#include "bake/graphics/Svg.h"

namespace keepsake::bake {

namespace {

// Right and bottom lie one past the last inked pixel. A pixel counts as clear only if all its bits
// are 0, so even the faintest edge is kept.
cairo_rectangle_int_t InkOf(const Canvas& canvas) {
    const int width = canvas.Width();
    int left = width, right = 0, top = canvas.Height(), bottom = 0;
    const uint32_t* row = canvas.Pixels();
    for (int y = 0; y < canvas.Height(); ++y, row += width) {
        int first = 0, end = width;
        while (first < end && row[first] == 0) ++first;
        while (first < end && row[end - 1] == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A drawing without ink leaves the bounds inside out, with a negative width. One clear pixel
    // stands in, so the canvas has a valid size.
    if (bottom == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

}  // namespace

Cutout::Cutout(std::string_view svg, Point corner, Point size, double pixelsPerUnit) {
    const Canvas whole = RenderSvg(svg, static_cast<int>(std::lround(size.x * pixelsPerUnit)),
                                   static_cast<int>(std::lround(size.y * pixelsPerUnit)));
    const cairo_rectangle_int_t ink = InkOf(whole);
    // Taken from the rounded canvas, not from `pixelsPerUnit`: 10 units at 1.25 make 13 pixels of
    // 0.769 units, and the drawing still covers exactly 10.
    _pixelSize = {size.x / whole.Width(), size.y / whole.Height()};
    _corner = {corner.x + ink.x * _pixelSize.x, corner.y + ink.y * _pixelSize.y};
    _pixels = Canvas(ink.width, ink.height);
    // The negative offset brings the ink's corner to 0, 0 of the smaller canvas.
    cairo_set_source_surface(_pixels.Context(), whole.Surface(), -ink.x, -ink.y);
    cairo_paint(_pixels.Context());
}

void Cutout::Paste(cairo_t* context, double opacity) const {
    cairo_save(context);
    // The corner is in the caller's units, so it must be applied before the scale to pixels.
    cairo_translate(context, _corner.x, _corner.y);
    cairo_scale(context, _pixelSize.x, _pixelSize.y);
    cairo_set_source_surface(context, _pixels.Surface(), 0, 0);
    // The default filter is many times slower, and no better at scales this near to 1.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

}  // namespace keepsake::bake
