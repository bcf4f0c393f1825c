/*
 * Rebuilds a jagged line by midpoint displacement. Update clears the shared point list,
 * CollectLinPos fills it from start to target by recursion, and the line renderer takes the
 * result.
 */
#include "framework/ui/effects/CorvaneUVChainLightning.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUVChainLightning);

namespace {

/// A detail of 0 would split for ever.
constexpr int MaxSplits = 10;

}  // namespace

void CorvaneUVChainLightning::Bind(Binder& layout) {
    layout.OptionalField("_start", start);
    layout.OptionalField("_target", target);
    layout.Value("displacement", displacement);
    layout.Value("detail", detail);
    layout.Value("yOffset", yOffset);
}

void CorvaneUVChainLightning::Update() {
    if (Clock::Speed() == 0) return;
    const auto endAt = [this](const Ref<Node>& node) {
        return node ? node->WorldPosition() + Vec2(0, yOffset) : Vec2(0);
    };
    _linePosList.clear();
    CollectLinPos(endAt(start), endAt(target), displacement, MaxSplits);
    // Each leaf of the recursion adds only its own first point, so the far end is added here.
    _linePosList.push_back(endAt(target));
    GetNode().GetOrAdd<LineRenderer>().SetPoints(_linePosList);
}

void CorvaneUVChainLightning::CollectLinPos(Vec2 from, Vec2 to, float displace, int splitsLeft) {
    // With a displacement of 15 and a detail of 1 the halves are 7.5, 3.75, 1.875 and 0.9375, so
    // four rounds of splits give 16 pieces and 17 points.
    if (displace < detail || splitsLeft == 0) return _linePosList.push_back(from);
    Vec2 middle = (from + to) / 2.0f;
    middle.x += displace * (Random::Value() - 0.5f);
    middle.y += displace * (Random::Value() - 0.5f);
    CollectLinPos(from, middle, displace / 2, splitsLeft - 1);
    CollectLinPos(middle, to, displace / 2, splitsLeft - 1);
}

}  // namespace keepsake
