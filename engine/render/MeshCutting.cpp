/*
 * Cuts triangles by straight lines, one half plane at a time, and builds the other shapes from
 * that: a rectangle is four cuts, and a sector is one or two halves of a turn. New corners on a
 * cut get position, texture coordinates, colour and extra values blended along the edge.
 */
#include "engine/render/MeshCutting.h"

#include "engine/core/Math.h"

namespace keepsake {

namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), Lerp(a.extra, b.extra, t)};
}

/// The part on the side of the line through `point` that `inwards` points to.
std::vector<Vertex> HalfOf(const std::vector<Vertex>& triangles, Vec2 point, Vec2 inwards) {
    std::vector<Vertex> kept;
    for (size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        // A line cuts at most one corner off a triangle, which leaves four.
        std::array<Vertex, 4> polygon;
        size_t corners = 0;
        for (size_t i = 0; i < 3; ++i) {
            const Vertex &from = triangles[first + i], &to = triangles[first + (i + 1) % 3];
            const float fromDepth = glm::dot(from.position - point, inwards);
            const float toDepth = glm::dot(to.position - point, inwards);
            if (fromDepth > 0) polygon[corners++] = from;
            if ((fromDepth > 0) != (toDepth > 0))
                polygon[corners++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
        for (size_t i = 2; i < corners; ++i) kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return kept;
}

}  // namespace

void CutToRect(std::vector<Vertex>& triangles, const Rect& rect) {
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)})
        triangles = HalfOf(HalfOf(triangles, rect.Min(), axis), rect.Max(), -axis);
}

void CutToSector(std::vector<Vertex>& triangles, Vec2 center, float turns, bool clockwise) {
    const float side = clockwise ? 1 : -1, angle = turns * 2 * Pi;
    // Points to the side the hand has already swept. A clockwise quarter turn gives straight up,
    // which leaves the top right quarter of the first half.
    const Vec2 behindHand(-std::cos(angle) * side, std::sin(angle));
    const std::vector<Vertex> firstHalf = HalfOf(triangles, center, {side, 0});
    if (turns <= 0.5f) {
        triangles = HalfOf(firstHalf, center, behindHand);
        return;
    }
    // Beyond half a turn the first half stays whole and only the second is cut. One cut can't do
    // both, since the sector is no longer convex.
    triangles = HalfOf(HalfOf(triangles, center, {-side, 0}), center, behindHand);
    triangles.insert(triangles.end(), firstHalf.begin(), firstHalf.end());
}

}  // namespace keepsake
