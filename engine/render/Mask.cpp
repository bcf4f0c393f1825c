/*
 * Shrinks the node's local rectangle by the insets and returns the upright world rectangle around
 * the result.
 */
#include "engine/render/Mask.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Mask);

void Mask::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Value("radius", _cornerRadius);
    layout.Value("inset", _inset);
}

Rect Mask::WorldRect() const {
    const Rect rect = GetNode().LocalRect();
    const Vec2 min = rect.Min() + Vec2(_inset.left, _inset.bottom), max = rect.Max() - Vec2(_inset.right, _inset.top);
    // Insets that overlap give an empty rectangle: 6 from both sides of a width of 10 leaves 6 to
    // 6.
    return GetNode().LocalToWorld().Bounds(Rect::FromCorners(min, glm::max(min, max)));
}

}  // namespace keepsake
