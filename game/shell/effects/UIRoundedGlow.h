#pragma once

#include "engine/render/Graphic.h"

namespace keepsake {

/// A rounded rectangle of colour that fades away beyond the node's edges.
///
/// In a layout: `glowColor`, `cornerRadius`, `glowSize`, `segmentsPerCorner`.
class UIRoundedGlow final : public Graphic {
public:
    void Bind(Binder& layout) override;

private:
    void BuildMesh(Mesh& mesh) override;

    Color _glowColor{1, 0, 0, 0.5f};
    float _cornerRadius = 20;
    float _glowSize = 30;
    int _segmentsPerCorner = 8;
};

}  // namespace keepsake
