/*
 * Turns the node a little each update, unless an emitter on the same node claims the `spin` value.
 */
#include "game/shell/widgets/Spin.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Spin);
KEEPSAKE_IMPLIED_BY(Spin, "spin");

void Spin::Bind(Binder& layout) {
    // On an emitter, `spin` is the particles' own.
    if (GetNode().Find<ParticleEmitter>()) return SetEnabled(false);
    layout.Value("spin", _degreesPerSecond);
}

void Spin::Update() {
    // At 360 degrees a second, a frame of 0.05 seconds subtracts 18 degrees.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() - _degreesPerSecond * Clock::RealDelta(), 360.0f));
}

}  // namespace keepsake
