#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace keepsake {

/// A bolt between two nodes, jagged anew in every frame while game time runs. The node's `LineRenderer` draws it.
///
/// In a layout: `<LineRenderer script="CorvaneUVChainLightning">` with `displacement`, `detail`, `yOffset`; and
/// `_start` and `_target`.
class CorvaneUVChainLightning final : public Behaviour {
public:
    /// An end that is not set is at the world's origin.
    Ref<Node> start, target;
    /// How far the middle may stray. It halves with each split, until it is below `detail`.
    float displacement = 15;
    float detail = 1;
    /// Lifts both ends.
    float yOffset = 0;

    void Bind(Binder& layout) override;
    void Update() override;

private:
    /// Adds the points from `from` up to, but without, `to`.
    void CollectLinPos(Vec2 from, Vec2 to, float displace, int splitsLeft);

    std::vector<Vec2> _linePosList;
};

}  // namespace keepsake
