#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Graphic;

/// Rewrites the mesh of the graphic on its node, each time that is built. Enabled effects run in the node's order.
class MeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// Null when the node has none.
    Graphic* GetGraphic() const;
    /// Call it when a setting of the effect changes.
    void SetMeshDirty() const;

    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
};

}  // namespace keepsake
