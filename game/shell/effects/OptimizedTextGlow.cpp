/*
 * Rebuilds a text's mesh as layers of shifted copies: the glow from the outside in, then the
 * outline, then the text itself on top. ModifyMesh keeps a tinted copy as the source of all
 * layers, and AddHalo adds the rings beneath while there is room.
 */
#include "game/shell/effects/OptimizedTextGlow.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/shell/effects/TextGradient.h"

namespace keepsake {

KEEPSAKE_SCRIPT(OptimizedTextGlow);

namespace {

/// With the textures that its parts are drawn from.
void Append(Mesh& out, const Mesh& text, Vec2 shift, std::optional<Color> color) {
    auto run = text.runs.begin();
    for (size_t i = 0; i < text.vertices.size(); ++i) {
        // Runs are matched in order, so they must be sorted by their first vertex. Use comes
        // before the vertex is added, so that the texture applies from that vertex on.
        for (; run != text.runs.end() && run->first == i; ++run) out.Use(run->texture, run->blend);
        Vertex& vertex = out.vertices.emplace_back(text.vertices[i]);
        vertex.position += shift;
        if (color) vertex.color = *color;
    }
}

/// A copy to each side; false when there is no room for them.
bool AppendRing(Mesh& out, const Mesh& text, float distance, Color color) {
    const std::array sides{Vec2(distance, 0), Vec2(-distance, 0), Vec2(0, distance), Vec2(0, -distance)};
    // Tested before anything is added, so a ring is complete or absent. A text of 10000 vertices
    // needs 40000 for each ring: the first fits, the second would reach 80000 and is refused.
    if (out.vertices.size() + sides.size() * text.vertices.size() > OptimizedTextGlow::MaxVertices) return false;
    for (const Vec2& side : sides) Append(out, text, side, color);
    return true;
}

}  // namespace

void OptimizedTextGlow::Bind(Binder& layout) {
    layout.Value("textGradient", _textGradient);
    layout.Value("outlineColor", _outlineColor);
    layout.Value("outlineWidth", _outlineWidth);
    layout.Value("glowColor", _glowColor);
    layout.Value("glowSize", _glowSize);
    layout.Value("glowIterations", _glowIterations);
}

void OptimizedTextGlow::ModifyMesh(Mesh& mesh) {
    // The copy is needed because the mesh is emptied below and then built up again from it. The
    // gradient shows only in the last layer, as the rings replace the vertex colours with their
    // own.
    Mesh text = mesh;
    TextGradient::Tint(text, _textGradient, 1);
    mesh.vertices.clear();
    mesh.runs.clear();
    AddHalo(mesh, text);
    Append(mesh, text, Vec2(0), std::nullopt);
}

void OptimizedTextGlow::AddHalo(Mesh& out, const Mesh& text) const {
    for (int pass = _glowIterations; pass > 0; --pass) {
        // With three passes and a size of 10, the distances are 10, 6.67 and 3.33, and an opaque
        // glow colour gets alpha 0, 1/6 and 1/3. Zero iterations skip the loop, and with it the
        // division.
        const float reach = static_cast<float>(pass) / _glowIterations;
        // Rings are equally large, so once one does not fit, the outline would not either, and
        // both are given up.
        if (!AppendRing(out, text, _glowSize * reach, _glowColor.WithAlpha((1 - reach) * _glowColor.a / 2))) return;
    }
    AppendRing(out, text, _outlineWidth, _outlineColor);
}

}  // namespace keepsake
