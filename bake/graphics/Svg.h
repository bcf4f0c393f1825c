#pragma once

#include <string_view>

#include "bake/graphics/Canvas.h"

namespace keepsake::bake {

/// Draws an SVG document on a new canvas, fitting its view box to the size. Throws if the text is no SVG.
/// May be called from several threads at once.
Canvas RenderSvg(std::string_view svg, int width, int height);

}  // namespace keepsake::bake
