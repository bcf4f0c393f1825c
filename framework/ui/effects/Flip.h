#pragma once

#include "engine/render/MeshEffect.h"

namespace keepsake {

KEEPSAKE_ENUM(EFlipType, Horizontal, Vertical, HorizontalAndVertical);

/// Mirrors the node's graphic about the centre of its rectangle. Unlike a negative scale, it leaves the children alone.
///
/// In a layout: `flipType`.
class Flip final : public MeshEffect {
public:
    void Bind(Binder& layout) override;

    EFlipType FlipType() const { return _flipType; }
    void SetFlipType(EFlipType type);

    void ModifyMesh(Mesh& mesh) override;

private:
    EFlipType _flipType = EFlipType::Horizontal;
};

}  // namespace keepsake
