#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"

namespace keepsake {

KEEPSAKE_ENUM(Blend, Normal, Additive);

struct Vertex {
    /// In the node's local space.
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    /// Free for a material's shader.
    Vec4 extra{0};
};

/// What a graphic draws: a list of triangles, three vertices each. A quad is six: top left, top right, bottom right,
/// bottom right, bottom left, top left.
class Mesh {
public:
    static constexpr size_t QuadVertices = 6;

    /// The vertices from `first` up to the next run share a texture. Those before any run are plain colour.
    struct Run {
        size_t first = 0;
        TexturePtr texture;
        Blend blend = Blend::Normal;
    };

    void Clear();
    /// For the vertices added from now on. Null is plain colour.
    void Use(const TexturePtr& texture, Blend blend = Blend::Normal);

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Top left, top right, bottom right, bottom left.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// `uv.Min()` is shown at the top left.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    /// Uses the sprite's texture, and adds it stretched over `rect` as mapped by `place`.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const Affine& place = {},
                   Blend blend = Blend::Normal);
    /// As `AddQuad`, with round corners that are smoothed over `feather` units.
    void AddRoundedQuad(const Rect& rect, const Rect& uv, Color color, float radius, float feather = 1);

    Rect Bounds() const;

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    /// Moves the origin to a whole pixel when drawing, which keeps text sharp.
    bool snapToPixels = false;
};

}  // namespace keepsake
