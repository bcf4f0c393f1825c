/*
 * Drives an iris over the node's graphic with a single progress value. `Close` and `Open` run it
 * up or down in a linear tween and wait until that tween is no longer active. A new run kills the
 * one before, which also releases whoever was waiting for it.
 */
#include "game/gaming/screen/picture/PictureTransition.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PictureTransition);

namespace {

constexpr float ShrinkSeconds = 0.2f;
constexpr float ExpandSeconds = 0.3f;

// The radius starts at half the diagonal plus the rim. On 600 by 800 that is 514, so a corner, 500
// from the centre, lies 14 inside and shows no gold. At progress 1 the radius is 0 and nothing is
// drawn.
const Shader Iris("Iris", R"(
uniform float _Progress;
uniform vec4 _Size;

vec4 Shade() {
    const float rim = 14.0;
    float radius = (1.0 - _Progress) * (0.5 * length(_Size.xy) + rim);
    float inside = radius - length((vLocal - 0.5) * _Size.xy);
    vec4 gold = vec4(1.0, 0.9, 0.5, 1.0) * vColor.a;
    return mix(gold, Sample(vUv) * vColor, smoothstep(rim - 2.0, rim, inside)) * smoothstep(0.0, 2.0, inside);
}
)");

}  // namespace

PictureTransition::PictureTransition() : _material(std::make_shared<Material>(Iris)) {}

Routine PictureTransition::Close() {
    return PlayEffectTransition(0, 1, ShrinkSeconds);
}

Routine PictureTransition::Open() {
    return PlayEffectTransition(1, 0, ExpandSeconds);
}

void PictureTransition::Reset() {
    _running.Kill();
    SetProgress(0);
}

Routine PictureTransition::PlayEffectTransition(float from, float to, float seconds) {
    _running.Kill();
    SetProgress(from);
    const Callback<float> show(this, &PictureTransition::SetProgress);
    // The loop watches its own copy, since a later run replaces `_running` and this one would then
    // wait for the wrong tween.
    const Tween transition = _running = Tweens::Value(from, to, seconds, show).SetEase(Ease::Linear);
    while (transition.IsActive()) co_await NextFrame();
}

void PictureTransition::SetProgress(float progress) {
    _material->SetFloat("_Progress", progress);
    _material->SetVector("_Size", Vec4(GetNode().Size(), 0, 0));
    // An open picture does without the shader: it fills the screen for the whole match.
    GetNode().Get<Graphic>().SetMaterial(progress > 0 ? _material : nullptr);
}

}  // namespace keepsake
