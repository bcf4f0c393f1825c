#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Carries a gain in gift value to the value bar as hearts. The bar holds the gain back, and counts up as they land.
/// Hiding the node ends every flight.
///
/// In a layout: `_heart`, a hidden template, and `_burst`, the effect at their start.
class HeartFlight final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Between two places in the world.
    void FlyHeart(int gain, Vec2 from, Vec2 to);

private:
    void OnDisable() override;

    Node& IdleHeart();
    void Launch(Node& heart, float delay, int value, Vec2 from, Vec2 to);
    void PlayBurst(Vec2 place);

    Ref<Node> _heart, _burst;
    std::vector<Ref<Node>> _hearts;
    Tween _burstEnd;
};

}  // namespace keepsake
