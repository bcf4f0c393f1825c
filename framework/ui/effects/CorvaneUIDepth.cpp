/*
 * Writes the drawing order in Start, either to the node itself or to the particle and line nodes
 * found under it, so a later change of order has no effect here.
 */
#include "framework/ui/effects/CorvaneUIDepth.h"

#include "engine/motion/ParticleEmitter.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIDepth);

void CorvaneUIDepth::Bind(Binder& layout) {
    layout.Value("order", order);
    layout.Value("isUI", isUI);
}

void CorvaneUIDepth::Start() {
    // The layer comes from EffectiveCanvas, so only the order changes.
    const auto lift = [this](Node& node) { node.SetCanvas(Canvas{node.EffectiveCanvas().layer, order}); };
    if (isUI) return lift(GetNode());
    for (const auto* particles : GetNode().FindAllInChildren<ParticleEmitter>()) lift(particles->GetNode());
    for (const auto* line : GetNode().FindAllInChildren<LineRenderer>()) lift(line->GetNode());
}

}  // namespace keepsake
