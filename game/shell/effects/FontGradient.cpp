/*
 * Recolours a text's vertices by their place along one axis. ModifyMesh splits the mesh into
 * glyphs or takes it whole, Paint measures each part and turns positions into 0 to 1, and ColorAt
 * picks the colour.
 */
#include "game/shell/effects/FontGradient.h"

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(FontGradient);

void FontGradient::Bind(Binder& layout) {
    layout.Value("colorTop", _colorTop);
    layout.Value("colorCenter", _colorCenter);
    layout.Value("colorBottom", _colorBottom);
    layout.Value("multiplyTextColor", _multiplyTextColor);
    layout.Value("gradientMode", _gradientMode);
    layout.Value("gradientType", _gradientType);
}

void FontGradient::ModifyMesh(Mesh& mesh) {
    const std::span<Vertex> all = mesh.vertices;
    const size_t step = _gradientType == GradientType::PerCharacter ? Mesh::QuadVertices : all.size();
    // An empty mesh makes the step 0 in whole-text mode, but the loop then ends before its first
    // round. Paint therefore gets at least one vertex, which minmax requires.
    for (size_t first = 0; first < all.size(); first += step)
        Paint(all.subspan(first, std::min(step, all.size() - first)));
}

void FontGradient::Paint(std::span<Vertex> vertices) const {
    using enum GradientMode;
    const int axis = _gradientMode == TopToBottom || _gradientMode == BottomToTop ? 1 : 0;
    // The negative sign puts 0 at the greatest coordinate. With y from 0 to 20 and TopToBottom,
    // the vertex at 20 becomes -20, the minimum, and takes colorTop.
    const float direction = _gradientMode == TopToBottom || _gradientMode == RightToLeft ? -1 : 1;
    const auto along = [&](const Vertex& vertex) { return vertex.position[axis] * direction; };
    const auto [first, last] = std::ranges::minmax(vertices, {}, along);
    for (Vertex& vertex : vertices) {
        const Color color = ColorAt(InverseLerp(along(first), along(last), along(vertex)));
        vertex.color = _multiplyTextColor ? vertex.color * color : color;
    }
}

Color FontGradient::ColorAt(float t) const {
    // Each half is stretched to a full blend: 0.25 lies midway between top and centre, 0.75 midway
    // between centre and bottom, and both halves meet in the centre colour at 0.5.
    return t < 0.5f ? Lerp(_colorTop, _colorCenter, 2 * t) : Lerp(_colorCenter, _colorBottom, 2 * t - 1);
}

}  // namespace keepsake
