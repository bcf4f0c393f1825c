#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace keepsake {

class Node;

/// Small geometry. Screen points are pixels from the bottom left of the canvas's part of the screen; the engine has one
/// fixed view, so no conversion needs a camera.
class CorvaneVectorUtils {
public:
    struct SegmentOffset {
        /// From the point to the nearest point of the segment.
        Vec3 offset;
        /// -1 when the point lies before the segment's start, 1 when past its end, else 0.
        int side;
    };
    struct Tangency {
        Vec2 left, right;
    };

    /// Given as P - A and B - A.
    static SegmentOffset PointToSegment(Vec3 ap, Vec3 ab);
    static SegmentOffset PointToSegment(Vec3 p, Vec3 a, Vec3 b) { return PointToSegment(p - a, b - a); }
    /// Where the line meets the plane; none when it runs parallel.
    static std::optional<Vec3> LineOnPlane(Vec3 linePoint, Vec3 direction, Vec3 planePoint, Vec3 normal);
    static std::optional<Vec3> LineOnPlane(Vec3 linePoint, Vec3 direction, Vec3 normal) {
        return LineOnPlane(linePoint, direction, Vec3(0), normal);
    }
    /// Where something setting out at `speed` can meet a moving target: no point, one, or two with the earlier first.
    static std::vector<Vec3> PredictionIntercept(Vec3 target, Vec3 interceptor, Vec3 targetVelocity, float speed);
    /// Where the tangents from `point` touch a circle round the origin; none unless it lies outside.
    static std::optional<Tangency> TangencyPoint(float radius, Vec2 point);

    /// In these three, touching is no overlap. Offsets are from the centre of the first rectangle.
    static bool CircleAndRectOverlap(Vec2 rectSize, Vec2 circleOffset, float radius);
    static bool RectOverlap(Vec2 firstSize, Vec2 offset, Vec2 secondSize);
    static bool IsRectTransformOverlap(const Node& first, const Node& second);

    static Vec3 IgnoreY(Vec3 vector) { return {vector.x, 0, vector.z}; }
    static void IgnoreYNonAlloc(Vec3& vector) { vector.y = 0; }
    static Vec2 AngleToVector(float degrees);

    static Vec2 WorldPointToScreenPoint(Vec2 world);
    static Vec3 ScreenPointToWorldPoint(Vec2 screen, float planeZ) { return {ScreenPointToUIPoint(screen), planeZ}; }
    static Vec2 UIPointToScreenPoint(Vec2 world) { return WorldPointToScreenPoint(world); }
    static Vec2 ScreenPointToUIPoint(Vec2 screen);
    static Vec2 ScreenPointToUILocalPoint(const Node& parent, Vec2 screen);
};

class CorvaneCameraUtils {
public:
    /// How far in front of the canvas the view stands, looking along Z.
    static constexpr float ViewDistance = 100;

    static bool IsInView(Vec3 world);
};

}  // namespace keepsake
