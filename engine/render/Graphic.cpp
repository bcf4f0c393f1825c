/*
 * Handles what drawn behaviours share: layout values, the tap area and a mesh built on demand. A
 * rebuild runs the subclass's `BuildMesh`, then the node's running mesh effects in behaviour
 * order, then `FinishMesh`.
 */
#include "engine/render/Graphic.h"

#include "engine/render/MeshEffect.h"
#include "engine/scene/BehaviourCast.h"
#include "engine/scene/Binder.h"

namespace keepsake {

void Graphic::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Value("color", &Graphic::SetColor);
    layout.Value("material", &Graphic::SetMaterial);
    layout.Value("grey", &Graphic::SetGrey);
    layout.Value("hit", _hitTarget);
    layout.Value("hitPadding", _hitPadding);
}

bool Graphic::IsGrey() const {
    return _material && _material == Material::Grey();
}

void Graphic::SetGrey(bool grey) {
    // Turning grey off when it is not on leaves another material alone; turning it on and off
    // again ends at the default.
    if (grey != IsGrey()) SetMaterial(grey ? Material::Grey() : nullptr);
}

bool Graphic::ContainsPoint(Vec2 world) const {
    const auto toLocal = GetNode().LocalToWorld().Inverse();
    if (!toLocal) return false;
    const Rect rect = GetNode().LocalRect();
    return Rect::FromCorners(rect.Min() - Vec2(_hitPadding.left, _hitPadding.bottom),
                             rect.Max() + Vec2(_hitPadding.right, _hitPadding.top))
        .Contains(toLocal->Apply(world));
}

const Mesh& Graphic::CurrentMesh() {
    if (_meshDirty || IsMeshOutdated()) {
        // Cleared before building, so that a change made during the build still counts. A failed
        // build leaves an empty mesh, which is not retried until something marks it stale.
        _meshDirty = false;
        _mesh.Clear();
        if (!Guarded([this] { RebuildMesh(); })) _mesh.Clear();
        _meshBounds = _mesh.Bounds();
    }
    return _mesh;
}

void Graphic::DropMesh() {
    _mesh.Clear();
    SetMeshDirty();
}

void Graphic::RebuildMesh() {
    BuildMesh(_mesh);
    for (const auto& behaviour : GetNode().Behaviours())
        if (auto* effect = BehaviourCast<MeshEffect>(behaviour.get()); effect && effect->IsRunning())
            effect->ModifyMesh(_mesh);
    FinishMesh(_mesh);
}

}  // namespace keepsake
