#pragma once

#include <string_view>

#include "bake/graphics/Canvas.h"
#include "bake/stories/Scene.h"

namespace keepsake::bake {

/// A drawing rasterised once and trimmed to its ink, to be pasted into many frames.
class Cutout {
public:
    /// The drawing covers `size` from `corner`, in the units in which it will be pasted.
    Cutout(std::string_view svg, Point corner, Point size, double pixelsPerUnit);

    /// Pastes it through the context's transformation.
    void Paste(cairo_t* context, double opacity = 1) const;

private:
    Canvas _pixels{1, 1};
    Point _corner;
    Point _pixelSize;
};

}  // namespace keepsake::bake
