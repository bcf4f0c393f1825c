#pragma once

#include "engine/render/MeshEffect.h"
#include "game/shell/effects/Gradient.h"

namespace keepsake {

/// Gives a text a glow and an outline, both made of shifted copies of it, and a gradient from bottom to top. A very
/// long text loses the copies that would make its mesh too large.
///
/// In a layout: `textGradient`, `outlineColor`, `outlineWidth`, `glowColor`, `glowSize`, `glowIterations`.
class OptimizedTextGlow final : public MeshEffect {
public:
    static constexpr size_t MaxVertices = 60000;

    void Bind(Binder& layout) override;
    void ModifyMesh(Mesh& mesh) override;

private:
    void AddHalo(Mesh& out, const Mesh& text) const;

    Gradient _textGradient;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 1.5f;
    Color _glowColor{1, 0, 0, 1};
    float _glowSize = 10;
    int _glowIterations = 3;
};

}  // namespace keepsake
