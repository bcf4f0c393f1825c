/*
 * Geometry on plain vectors, and conversions between canvas units and pixels. The shape tests take
 * offsets and sizes, with one shape's centre as the origin, and shapes that merely touch do not
 * overlap. Canvas positions count from the middle of the canvas and screen positions from its
 * corner, so the conversions shift by half the canvas and scale by the pixels per unit.
 */
#include "framework/foundation/CorvaneVectorUtils.h"

#include "engine/core/Math.h"
#include "engine/device/Screen.h"
#include "engine/scene/Node.h"

namespace keepsake {
namespace {

constexpr float Negligible = 1e-5f;

bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < Negligible * Negligible;
}

/// The real roots of a t^2 - 2 b t + c, ascending.
std::vector<float> Roots(float a, float b, float c) {
    // Without the square term the equation is linear, and the division below by `a` would fail.
    if (a == 0) return b == 0 ? std::vector<float>{} : std::vector{c / (2 * b)};
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return {};
    if (discriminant == 0) return {b / a};
    // `a` may be negative; the absolute value keeps the smaller root first.
    const float spread = std::abs(std::sqrt(discriminant) / a);
    return {b / a - spread, b / a + spread};
}

}  // namespace

CorvaneVectorUtils::SegmentOffset CorvaneVectorUtils::PointToSegment(Vec3 ap, Vec3 ab) {
    // The point's place along the segment, 0 at its start and 1 at its end; a segment without
    // length counts as its start. For `ab` (4, 0, 0) and `ap` (6, 3, 0) it is 1.5, which gives the
    // offset (-2, -3, 0) to the nearest end, and 1 for beyond it.
    const float along = IsZero(ab) ? 0 : glm::dot(ap, ab) / glm::dot(ab, ab);
    return {ab * Clamp01(along) - ap, along < 0 ? -1 : along > 1 ? 1 : 0};
}

std::optional<Vec3> CorvaneVectorUtils::LineOnPlane(Vec3 linePoint, Vec3 direction, Vec3 planePoint, Vec3 normal) {
    const float approach = glm::dot(direction, normal);
    // Scaled by both lengths, so only the angle matters. A zero direction or normal also ends
    // here.
    if (std::abs(approach) <= Negligible * glm::length(direction) * glm::length(normal)) return std::nullopt;
    return linePoint + direction * (glm::dot(planePoint - linePoint, normal) / approach);
}

std::vector<Vec3> CorvaneVectorUtils::PredictionIntercept(Vec3 target, Vec3 interceptor, Vec3 targetVelocity,
                                                          float speed) {
    if (speed <= 0) return {};
    if (IsZero(targetVelocity)) return {target};
    const Vec3 gap = interceptor - target;
    std::vector<Vec3> points;
    // Solves for the times at which the target is exactly `speed * time` from the interceptor. A
    // target at the origin moving at (3, 0, 0) and an interceptor at (0, 4, 0) with speed 5 give
    // -1 and 1; only 1 lies ahead, so they meet at (3, 0, 0).
    for (const float time : Roots(glm::dot(targetVelocity, targetVelocity) - speed * speed,
                                  glm::dot(gap, targetVelocity), glm::dot(gap, gap)))
        if (time >= 0) points.push_back(target + targetVelocity * time);
    return points;
}

std::optional<CorvaneVectorUtils::Tangency> CorvaneVectorUtils::TangencyPoint(float radius, Vec2 point) {
    const float distanceSquared = glm::dot(point, point);
    if (distanceSquared <= radius * radius) return std::nullopt;
    // The circle is centred on the origin. Radius 3 and point (5, 0) put the middle of the chord
    // at (1.8, 0) and make half of it sqrt(1.8 * 3.2) = 2.4 long, so the tangents touch at (1.8,
    // -2.4) and (1.8, 2.4).
    const Vec2 chordMiddle = point * (radius * radius / distanceSquared);
    const Vec2 halfChord =
        glm::normalize(Vec2(point.y, -point.x)) * std::sqrt(glm::dot(chordMiddle, point - chordMiddle));
    return Tangency{chordMiddle + halfChord, chordMiddle - halfChord};
}

bool CorvaneVectorUtils::CircleAndRectOverlap(Vec2 rectSize, Vec2 circleOffset, float radius) {
    // How far the circle's centre lies beyond the edges on each axis, negative within them. A
    // centre inside overlaps whatever the radius.
    const Vec2 outside = glm::abs(circleOffset) - rectSize * 0.5f;
    return (outside.x < 0 && outside.y < 0) || glm::length(glm::max(outside, 0.0f)) < radius;
}

bool CorvaneVectorUtils::RectOverlap(Vec2 firstSize, Vec2 offset, Vec2 secondSize) {
    const Vec2 reach = (firstSize + secondSize) * 0.5f;
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

bool CorvaneVectorUtils::IsRectTransformOverlap(const Node& first, const Node& second) {
    const auto box = [](const Node& node) {
        const Vec2 corner = node.ToWorld(node.LocalRect().Min());
        return Rect::FromCorners(corner, corner + glm::abs(node.ToWorld(node.LocalRect().Max()) - corner));
    };
    return box(first).Overlaps(box(second));
}

Vec2 CorvaneVectorUtils::AngleToVector(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

Vec2 CorvaneVectorUtils::WorldPointToScreenPoint(Vec2 world) {
    return (world + Screen::CanvasSize() * 0.5f) * Screen::PixelsPerUnit();
}

Vec2 CorvaneVectorUtils::ScreenPointToUIPoint(Vec2 screen) {
    return screen / Screen::PixelsPerUnit() - Screen::CanvasSize() * 0.5f;
}

Vec2 CorvaneVectorUtils::ScreenPointToUILocalPoint(const Node& parent, Vec2 screen) {
    return parent.ToLocal(ScreenPointToUIPoint(screen));
}

bool CorvaneCameraUtils::IsInView(Vec3 world) {
    const Vec2 reach = Screen::CanvasSize() * 0.5f;
    // Points on the canvas edge count as in view, but one at exactly `-ViewDistance` does not.
    return world.z > -ViewDistance && std::abs(world.x) <= reach.x && std::abs(world.y) <= reach.y;
}

}  // namespace keepsake
