/*
 * Gives the graphic a material that carries the outline's colour and width, and a mesh with room
 * around each glyph. The setters store a value and call Refresh, which picks the material and
 * marks the mesh dirty; ModifyMesh then moves the vertices out by the same width. The outlines
 * share one map of materials, so a new look gets its own entry instead of recolouring an old one.
 */
#include "framework/ui/text/CorvaneTextOutline.h"

#include <span>

#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneColorUtils.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneTextOutline);

namespace {

PerRun<std::map<std::string, MaterialPtr>> sharedMaterials;

/// Grows one half of a quad on every side. Its picture stays as it was, and `extra` tells the shader where that ends.
void Widen(std::span<Vertex, 3> triangle, float width) {
    const Vertex a = triangle[0], b = triangle[1], c = triangle[2];
    // Maps a position to its place along the triangle's two edges. Corners on one line leave no
    // inverse, and nothing to grow.
    const auto fromPosition = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
    if (!fromPosition) return;  // A space.
    const Affine positionToUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * *fromPosition;

    const Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
    const Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
    const Vec2 center = (low + high) / 2.0f;
    const Vec4 ownUv(glm::min(a.uv, glm::min(b.uv, c.uv)), glm::max(a.uv, glm::max(b.uv, c.uv)));
    for (Vertex& vertex : triangle) {
        // Corners (0,0), (10,0) and (0,10) have the centre (5,5), so a width of 2 gives (-2,-2),
        // (12,-2) and (-2,12). The other half of an upright quad has the same centre, so shared
        // corners stay together.
        const Vec2 outwards(vertex.position.x > center.x ? width : -width,
                            vertex.position.y > center.y ? width : -width);
        vertex.position += outwards;
        vertex.uv += positionToUv.ApplyToVector(outwards);
        vertex.extra = ownUv;
    }
}

}  // namespace

void CorvaneTextOutline::Bind(Binder& layout) {
    layout.Value("OutlineColor", _outlineColor);
    layout.Value("OutlineWidth", _outlineWidth);
    layout.Value("OutlineMat", _outlineMat);
}

void CorvaneTextOutline::ChangeColor(Color color) {
    _outlineColor = color;
    Refresh();
}

void CorvaneTextOutline::ChangeColor(std::string_view html) {
    ChangeColor(CorvaneColorUtils::TryParseHtmlString(html));
}

void CorvaneTextOutline::SetOutlineWidth(int width) {
    _outlineWidth = width;
    Refresh();
}

void CorvaneTextOutline::Refresh() const {
    Graphic* const graphic = GetGraphic();
    if (!graphic) return;
    if (_outlineWidth == 0 || !IsRunning())
        graphic->SetMaterial(nullptr);
    else if (_outlineMat)
        graphic->SetMaterial(SharedMaterial());
    SetMeshDirty();
}

const MaterialPtr& CorvaneTextOutline::SharedMaterial() const {
    const Shader& shader = _outlineMat->GetShader();
    // The key must hold whatever sets two looks apart, or they would share a material. A new entry
    // starts as null and is filled below; map entries don't move, so the returned reference
    // outlasts later insertions.
    MaterialPtr& material =
        (*sharedMaterials)[Format("{0}|{1}|{2}", _outlineColor.ToHex(), _outlineWidth, shader.name)];
    if (!material) {
        material = std::make_shared<Material>(shader);
        material->SetColor("_OutlineColor", _outlineColor);
        material->SetFloat("_OutlineWidth", _outlineWidth);
    }
    return material;
}

void CorvaneTextOutline::ModifyMesh(Mesh& mesh) {
    // Three vertices make one triangle here, so the mesh must repeat corners that triangles share.
    for (auto rest = std::span(mesh.vertices); rest.size() >= 3; rest = rest.subspan(3))
        Widen(rest.first<3>(), _outlineWidth);
}

}  // namespace keepsake
