#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/MeshEffect.h"
#include "game/shell/effects/Gradient.h"

namespace keepsake {

/// Tints a graphic from its bottom to its top, or from left to right.
///
/// In a layout: `gradient`, `isVertical`.
class TextGradient final : public MeshEffect {
public:
    void Bind(Binder& layout) override;
    void ModifyMesh(Mesh& mesh) override;

    /// Axis 0 is X, and 1 is Y.
    static void Tint(Mesh& mesh, const Gradient& gradient, int axis);

private:
    Gradient _gradient;
    bool _isVertical = true;
};

}  // namespace keepsake
