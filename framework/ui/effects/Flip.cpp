/*
 * Reflects mesh vertices in ModifyMesh, while SetFlipType marks the mesh dirty so that a new
 * setting reaches the picture.
 */
#include "framework/ui/effects/Flip.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Flip);

void Flip::Bind(Binder& layout) {
    layout.Value("flipType", _flipType);
}

void Flip::SetFlipType(EFlipType type) {
    _flipType = type;
    SetMeshDirty();
}

void Flip::ModifyMesh(Mesh& mesh) {
    const bool both = _flipType == EFlipType::HorizontalAndVertical;
    const Vec2 center = GetNode().LocalRect().Center();
    for (Vertex& vertex : mesh.vertices) {
        // With the centre at 10, a vertex at 4 lands on 2 * 10 - 4 = 16.
        if (both || _flipType == EFlipType::Horizontal) vertex.position.x = 2 * center.x - vertex.position.x;
        if (both || _flipType == EFlipType::Vertical) vertex.position.y = 2 * center.y - vertex.position.y;
    }
}

}  // namespace keepsake
