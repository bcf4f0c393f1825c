/*
 * Registers the tap rectangles and decides hits for the two with holes: a point counts when the
 * base area contains it and the hole does not.
 */
#include "framework/ui/controls/CorvaneGraphicRect.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneGraphicRect);
KEEPSAKE_SCRIPT(CorvaneCircleHollowCorvaneGraphicRect);
KEEPSAKE_SCRIPT(RectHollowCorvaneGraphicRect);

void CorvaneCircleHollowCorvaneGraphicRect::Bind(Binder& layout) {
    CorvaneGraphicRect::Bind(layout);
    layout.OptionalField("_circleParent", CircleParent);
    layout.Value("center", Center);
    layout.Value("radius", Radius);
}

bool CorvaneCircleHollowCorvaneGraphicRect::ContainsPoint(Vec2 world) const {
    const Node& space = CircleParent ? *CircleParent : GetNode();
    // The rim belongs to the hole: with a centre of (0, 0) and a radius of 50, (30, 40) is let
    // through. Radius 0 needs its own test, or a tap exactly on the centre would still fall in.
    const bool inHole = Radius > 0 && glm::distance(space.ToLocal(world), Center) <= Radius;
    return !inHole && CorvaneGraphicRect::ContainsPoint(world);
}

void RectHollowCorvaneGraphicRect::Bind(Binder& layout) {
    CorvaneGraphicRect::Bind(layout);
    layout.OptionalField("_hollow", Hollow);
}

bool RectHollowCorvaneGraphicRect::ContainsPoint(Vec2 world) const {
    // Tested in the other node's own space, so the hole follows that node when it moves.
    const bool inHole = Hollow && Hollow->ActiveInHierarchy() && Hollow->LocalRect().Contains(Hollow->ToLocal(world));
    return !inHole && CorvaneGraphicRect::ContainsPoint(world);
}

}  // namespace keepsake
