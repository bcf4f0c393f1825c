#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace keepsake {

/// Draws a line through points of the world, wherever its own node is.
///
/// In a layout: `points`, `thickness`, `glow` (how far a halo fades out on either side), `blend`.
class LineRenderer final : public Graphic {
public:
    void Bind(Binder& layout) override;

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }
    void SetThickness(float thickness) { Change(_thickness, thickness); }

protected:
    void BuildMesh(Mesh& mesh) override;
    bool IsMeshOutdated() const override;

private:
    Vec2 NormalAt(size_t index) const;
    /// A ribbon beside the line, between two distances to its left.
    void AddBand(Mesh& mesh, float from, float fromAlpha, float to, float toAlpha) const;

    std::vector<Vec2> _points;
    float _thickness = 3, _glow = 0;
    Blend _blend = Blend::Normal;
    Affine _builtFor;
};

}  // namespace keepsake
