/*
 * Finds the node's graphic anew at each call, so on a node without one marking does nothing.
 */
#include "engine/render/MeshEffect.h"

#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace keepsake {

Graphic* MeshEffect::GetGraphic() const {
    return GetNode().Find<Graphic>();
}

void MeshEffect::SetMeshDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetMeshDirty();
}

}  // namespace keepsake
