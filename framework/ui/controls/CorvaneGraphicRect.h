#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

/// Catches the taps in its rectangle, and draws nothing.
class CorvaneGraphicRect : public TapArea {};

/// The same, with a round hole that lets taps through.
///
/// In a layout: `center` and `radius` (0 for no hole), in the space of `_circleParent`, or else in its own.
class CorvaneCircleHollowCorvaneGraphicRect final : public CorvaneGraphicRect {
public:
    Ref<Node> CircleParent;
    Vec2 Center{0};
    float Radius = 0;

    void Bind(Binder& layout) override;
    bool ContainsPoint(Vec2 world) const override;
};

/// The same, with a hole where another node is, while that one is shown.
///
/// In a layout: `_hollow`.
class RectHollowCorvaneGraphicRect final : public CorvaneGraphicRect {
public:
    Ref<Node> Hollow;

    void Bind(Binder& layout) override;
    bool ContainsPoint(Vec2 world) const override;
};

}  // namespace keepsake
