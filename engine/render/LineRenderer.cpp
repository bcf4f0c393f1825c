/*
 * Turns a list of world points into ribbons of quads: a solid core, a soft edge on both sides and,
 * with a glow, a halo beyond it. Points stay in world space until a vertex is made, when it is
 * taken into the node's local space. The mesh therefore depends on the node's transform, so the
 * one it was built for is kept and compared.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LineRenderer);

namespace {

/// Smooths the edges.
constexpr float Feather = 1;
constexpr float GlowAlpha = 0.35f;

Vec2 UnitOrZero(Vec2 vector) {
    // A repeated point gives a zero vector, which has no direction to normalise.
    return vector == Vec2(0) ? vector : glm::normalize(vector);
}

}  // namespace

void LineRenderer::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("points", _points);
    layout.Value("thickness", _thickness);
    layout.Value("glow", _glow);
    layout.Value("blend", _blend);
}

bool LineRenderer::IsMeshOutdated() const {
    return _builtFor != GetNode().LocalToWorld();
}

void LineRenderer::BuildMesh(Mesh& mesh) {
    _builtFor = GetNode().LocalToWorld();
    mesh.Use(nullptr, _blend);
    // With thickness 3 and no glow, the core reaches 1.5 to either side and the edge fades to
    // nothing at 2.5.
    const float core = _thickness / 2, rim = core + Feather, rimAlpha = _glow > 0 ? GlowAlpha : 0;
    AddBand(mesh, -core, 1, core, 1);
    for (const float side : {-1.0f, 1.0f}) {
        AddBand(mesh, side * core, 1, side * rim, rimAlpha);
        if (_glow > 0) AddBand(mesh, side * rim, rimAlpha, side * (rim + _glow), 0);
    }
}

/// Halfway between those of the two segments that meet there, so that they join without a gap.
Vec2 LineRenderer::NormalAt(size_t index) const {
    // At either end the missing neighbour is the point itself, which adds nothing and leaves the
    // one segment's direction.
    const Vec2 before = _points[index > 0 ? index - 1 : 0], after = _points[std::min(index + 1, _points.size() - 1)];
    const Vec2 along = UnitOrZero(UnitOrZero(_points[index] - before) + UnitOrZero(after - _points[index]));
    return {-along.y, along.x};
}

void LineRenderer::AddBand(Mesh& mesh, float from, float fromAlpha, float to, float toAlpha) const {
    const auto beside = [&](size_t index, float distance, float alpha) {
        return Vertex{.position = GetNode().ToLocal(_points[index] + NormalAt(index) * distance),
                      .color = GetColor().WithAlpha(GetColor().a * alpha)};
    };
    for (size_t i = 1; i < _points.size(); ++i)
        mesh.AddQuad({beside(i - 1, to, toAlpha), beside(i, to, toAlpha), beside(i, from, fromAlpha),
                      beside(i - 1, from, fromAlpha)});
}

}  // namespace keepsake
