/*
 * Collects triangles and notes where the texture or blend changes. A caller picks these with `Use`
 * and then adds shapes, and each shape ends up as plain triangles at the end of one vertex list.
 * Runs store only their first vertex, so vertices must be added in drawing order. Rectangles have
 * Y up while texture coordinates have V down, which is why the shapes flip V.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Math.h"

namespace keepsake {

namespace {

constexpr int CornerSegments = 10;

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    runs.clear();
    snapToPixels = false;
}

void Mesh::Use(const TexturePtr& texture, Blend blend) {
    // A run that got no vertices is dropped first. If the one before it matches the new request,
    // that one simply goes on.
    if (!runs.empty() && runs.back().first == vertices.size()) runs.pop_back();
    if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend)
        runs.push_back({vertices.size(), texture, blend});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices.insert(vertices.end(), {a, b, c});
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[2], corners[3], corners[0]});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const Vec2 min = rect.Min(), max = rect.Max(), uvMin = uv.Min(), uvMax = uv.Max();
    AddQuad({Vertex{{min.x, max.y}, uvMin, color}, Vertex{max, {uvMax.x, uvMin.y}, color},
             Vertex{{max.x, min.y}, uvMax, color}, Vertex{min, {uvMin.x, uvMax.y}, color}});
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& place, Blend blend) {
    Use(sprite.texture, blend);
    AddQuad(rect, sprite.uv, color);
    // Only the six vertices just added are moved.
    for (size_t i = vertices.size() - QuadVertices; i < vertices.size(); ++i)
        vertices[i].position = place.Apply(vertices[i].position);
}

void Mesh::AddRoundedQuad(const Rect& rect, const Rect& uv, Color color, float radius, float feather) {
    // Round corners can't take more than half of the shorter side: a radius of 30 on a 100 by 40
    // rectangle becomes 20.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    // Past this check the solid radius, which is half a feather less, stays above zero.
    if (radius <= feather) return AddQuad(rect, uv, color);

    const auto at = [&](Vec2 position, float alpha) {
        const Vec2 fraction = (position - rect.Min()) / rect.Size();
        return Vertex{position, uv.Min() + uv.Size() * Vec2(fraction.x, 1 - fraction.y), color.WithAlpha(alpha)};
    };
    // The corners' centres, counter-clockwise from the top right.
    const auto centerOf = [&](int corner) {
        // Corners 0 to 3 are top right, top left, bottom left and bottom right.
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        return rect.Center() + side * (rect.Size() / 2.0f - radius);
    };
    // A point of the outline, counter-clockwise from where the right edge ends: solid, and faded out just beyond.
    const auto rim = [&](int index) {
        // A corner has 11 points, both ends included, so the outline has 44 and index 44 wraps
        // round to 0. Index 10 ends the first corner at 90 degrees, and index 11 starts the next
        // at that same angle.
        const int corner = index / (CornerSegments + 1) % 4, step = index % (CornerSegments + 1);
        const float angle = (corner + static_cast<float>(step) / CornerSegments) * Pi / 2;
        const Vec2 center = centerOf(corner), outwards(std::cos(angle), std::sin(angle));
        return std::pair(at(center + outwards * (radius - feather / 2), color.a),
                         at(center + outwards * (radius + feather / 2), 0));
    };

    // The solid part is a cross of three bands with a fan in each corner. A fan from the middle would give long
    // triangles that each cross much of the picture, and a software rasteriser's setup pays for every tile that a
    // triangle's bounds cross.
    const float solid = radius - feather / 2;
    const Vec2 low = centerOf(2), high = centerOf(0);
    const auto band = [&](Vec2 min, Vec2 max) {
        // A band is empty when two corner centres meet, as when the radius is half the width.
        if (min.x < max.x && min.y < max.y)
            AddQuad({at({min.x, max.y}, color.a), at(max, color.a), at({max.x, min.y}, color.a), at(min, color.a)});
    };
    band({low.x, low.y - solid}, {high.x, high.y + solid});
    band({low.x - solid, low.y}, {low.x, high.y});
    band({high.x, low.y}, {high.x + solid, high.y});
    for (int i = 0; i < 4 * (CornerSegments + 1); ++i) {
        const auto [inner, outer] = rim(i);
        const auto [nextInner, nextOuter] = rim(i + 1);
        // The step from one corner to the next runs along a straight side. It needs the soft edge
        // below but no fan triangle, as the bands already fill that part.
        if (i % (CornerSegments + 1) < CornerSegments)
            AddTriangle(at(centerOf(i / (CornerSegments + 1)), color.a), inner, nextInner);
        AddQuad({inner, outer, nextOuter, nextInner});
    }
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so that the origin is not included by mistake.
    Vec2 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace keepsake
