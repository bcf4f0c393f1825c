/*
 * Tints a mesh by multiplying each vertex colour with the gradient's colour at its place within
 * the bounds. Tint is static, so OptimizedTextGlow can apply it to a mesh of its own.
 */
#include "game/shell/effects/TextGradient.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TextGradient);

void TextGradient::Bind(Binder& layout) {
    layout.Value("gradient", _gradient);
    layout.Value("isVertical", _isVertical);
}

void TextGradient::ModifyMesh(Mesh& mesh) {
    Tint(mesh, _gradient, _isVertical ? 1 : 0);
}

void TextGradient::Tint(Mesh& mesh, const Gradient& gradient, int axis) {
    const Rect bounds = mesh.Bounds();
    for (Vertex& vertex : mesh.vertices) {
        // Axis 0 is x and 1 is y. With bounds from 0 to 40, a vertex at 10 gets 0.25.
        const float t = InverseLerp(bounds.Min()[axis], bounds.Max()[axis], vertex.position[axis]);
        // Multiplying keeps the text's own colour in play; an empty gradient is white and changes
        // nothing.
        vertex.color = vertex.color * gradient.At(t);
    }
}

}  // namespace keepsake
