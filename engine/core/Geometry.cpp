/*
 * Builds transforms from position, turn and scale, and inverts them.
 */
#include "engine/core/Geometry.h"

#include "engine/core/Math.h"

namespace keepsake {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * RadiansPerDegree);
    const float sin = std::sin(degrees * RadiansPerDegree);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    // The axes are inverted first, and the old origin is then sent back through them. Scale 2 with
    // origin (4, 0) gives scale 0.5 and origin (-2, 0).
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace keepsake
