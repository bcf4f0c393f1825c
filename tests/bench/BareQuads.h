#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

/// The yardstick for the renderer: a picture and tiles over it, in as few OpenGL calls as can be. It uses the current
/// context, and what it makes there goes with that. It draws as the engine does: into a texture of the engine's target
/// byte order, or into the window, with premultiplied blending.
class BareQuads {
public:
    enum class Target { Texture, Window };

    BareQuads(PixelSize screen, const Bitmap& picture, const Bitmap& tile, Target target = Target::Texture);

    /// The tiles are in design units from the centre.
    void Draw(std::span<const Rect> tiles, float alpha);

private:
    void AddQuad(const Rect& rect, float alpha);

    PixelSize _screen;
    unsigned _program, _picture, _tile, _framebuffer = 0, _vertexArray = 0, _buffer = 0;
    std::vector<float> _vertices;
};

}  // namespace keepsake
