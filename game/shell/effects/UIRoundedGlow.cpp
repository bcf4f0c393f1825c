/*
 * Builds a solid rounded rectangle with a skirt around it that fades to full transparency. `Bind`
 * reads the shape from the layout, and `BuildMesh` turns it into a ring of spokes, then fills the
 * space between neighbours.
 */
#include "game/shell/effects/UIRoundedGlow.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(UIRoundedGlow);

void UIRoundedGlow::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("glowColor", _glowColor);
    layout.Value("cornerRadius", _cornerRadius);
    layout.Value("glowSize", _glowSize);
    layout.Value("segmentsPerCorner", _segmentsPerCorner);
}

void UIRoundedGlow::BuildMesh(Mesh& mesh) {
    const Rect rect = GetNode().LocalRect();
    // Capped at half the shorter side, so corners can't overlap: a 100 by 30 rectangle with a
    // radius of 20 gets 15. A negative radius becomes 0.
    const float radius = std::max(std::min({_cornerRadius, rect.width / 2, rect.height / 2}), 0.0f);
    const Vec2 toCorner = rect.Size() * 0.5f - radius;
    const Color color = _glowColor * GetColor();

    struct Spoke {
        Vertex inner, outer;
    };
    std::vector<Spoke> spokes;
    float quarters = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 corner = rect.Center() + side * toCorner;
        for (int segment = 0; segment <= _segmentsPerCorner; ++segment) {
            // The corners follow the angle round, one quarter turn each. With 8 segments, segment
            // 4 of the second corner lies at (1 + 0.5) * 90 = 135 degrees.
            const float angle = (quarters + InverseLerp(0, _segmentsPerCorner, segment)) * Pi / 2;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            spokes.push_back({{.position = corner + outwards * radius, .color = color},
                              {.position = corner + outwards * (radius + _glowSize), .color = color.WithAlpha(0)}});
        }
        ++quarters;
    }

    const Vertex centre{.position = rect.Center(), .color = color};
    for (size_t i = 0; i < spokes.size(); ++i) {
        // The remainder joins the last spoke to the first, which closes the ring.
        const Spoke &spoke = spokes[i], &next = spokes[(i + 1) % spokes.size()];
        mesh.AddTriangle(centre, spoke.inner, next.inner);
        mesh.AddQuad({spoke.inner, spoke.outer, next.outer, next.inner});
    }
}

}  // namespace keepsake
