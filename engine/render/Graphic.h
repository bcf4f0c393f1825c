#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A behaviour that draws. A subclass fills a mesh in `BuildMesh` and calls `SetMeshDirty` when it would come out
/// differently; the mesh is kept, and is built only when it is really drawn.
///
/// In a layout: `color`, `material`, `grey`, `hit`, `hitPadding`.
class Graphic : public Behaviour {
public:
    void Bind(Binder& layout) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Null is the default.
    const MaterialPtr& GetMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// Whether the material is `Material::Grey`.
    bool IsGrey() const;
    void SetGrey(bool grey);

    /// Whether a tap in the node's rectangle stops here, however transparent the graphic is. On for images and raw
    /// images, off for the rest.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hit) { _hitTarget = hit; }
    /// Grows the area that is hit.
    const Insets& HitPadding() const { return _hitPadding; }
    void SetHitPadding(Insets padding) { _hitPadding = padding; }
    virtual bool ContainsPoint(Vec2 world) const;

    /// The size that the content asks for; the height is that at the node's present width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    /// The content changed, so that those two may have.
    Signal<> PreferredSizeChanged;

    void SetMeshDirty() { _meshDirty = true; }
    /// Whether `CurrentMesh` will build the mesh again.
    bool IsMeshStale() const { return _meshDirty || IsMeshOutdated(); }
    /// Built if need be, with the node's mesh effects applied.
    const Mesh& CurrentMesh();
    /// Called on a graphic with a stale mesh that is about to be drawn, before any mesh of the drawing is built, so
    /// that work which all of them need can be done at once (new glyphs, on several threads). True when it asked for
    /// some; its mesh is then built later, and never hides what lies behind it.
    virtual bool PrepareMesh() { return false; }
    /// Whether `PrepareMesh` may ask for anything.
    bool CanPrepareMesh() const { return _canPrepareMesh; }
    /// Around the current mesh, in local space.
    const Rect& MeshBounds() const { return _meshBounds; }

protected:
    /// Adds to an empty mesh. The vertices' colours are final, so multiply `GetColor` in.
    virtual void BuildMesh(Mesh& mesh) = 0;
    /// Runs after the mesh effects.
    virtual void FinishMesh(Mesh& /*mesh*/) {}
    /// Asked before each drawing, for a mesh that depends on something that does not tell when it changes.
    virtual bool IsMeshOutdated() const { return false; }

    void OnRectChanged() override { SetMeshDirty(); }
    void SetCanPrepareMesh() { _canPrepareMesh = true; }

    /// Lets go of the mesh and its textures until it is next drawn.
    void DropMesh();

    /// Sets a field that the mesh depends on. False when it had that value already.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        SetMeshDirty();
        return true;
    }

private:
    void RebuildMesh();

    Color _color;
    MaterialPtr _material;
    Insets _hitPadding;
    Mesh _mesh;
    Rect _meshBounds;
    bool _hitTarget = false;
    bool _canPrepareMesh = false;
    bool _meshDirty = true;
};

}  // namespace keepsake
