/*
 * Steps one skeleton animation through time and draws its pose. Play and PlayLooped begin from the
 * clean state that Stop leaves, Update moves the time on, and BuildMesh turns the pose at that
 * time into sprites. An animation that runs out keeps its name and end time, so its last pose
 * stays, while Stop clears both.
 */
#include "engine/motion/SkeletonGraphic.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SkeletonGraphic);

void SkeletonGraphic::Bind(Binder& layout) {
    Graphic::Bind(layout);
    layout.Value("skeleton", _skeleton);
    layout.Value("skin", _skin);
    layout.Value("animation", _startAnimation);
    layout.Value("loop", _startLooped);
    layout.Value("unscaled", _unscaled);
}

void SkeletonGraphic::SetSkeleton(SkeletonPtr skeleton) {
    _skeleton = std::move(skeleton);
    Stop();
}

void SkeletonGraphic::Play(std::string animation, Callback<> onComplete) {
    Stop();
    _animation = std::move(animation);
    _onComplete = std::move(onComplete);
    _playing = true;
    if (!Duration()) Log::Error(Format("The skeleton of '{0}' has no animation '{1}'.", GetNode().Name(), _animation));
}

void SkeletonGraphic::PlayLooped(std::string animation) {
    Play(std::move(animation));
    // Comes after Play, whose Stop would clear it.
    _looped = true;
}

void SkeletonGraphic::Stop() {
    _animation.clear();
    _onComplete = nullptr;
    _time = 0;
    _playing = _looped = false;
    SetMeshDirty();
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    // A callback set by an earlier Play still waits for its completion, and starting another
    // animation here would drop it.
    if (_startAnimation.empty() || _onComplete) return;
    Play(_startAnimation);
    _looped = _startLooped;
}

void SkeletonGraphic::Update() {
    if (!_playing) return;
    const float duration = Duration().value_or(0);
    Change(_time, _time + (_unscaled ? Clock::RealDelta() : Clock::Delta()));
    if (_time < duration) return;
    // The overshoot is kept: with a duration of 1, a time of 1.25 goes on at 0.25. With a duration
    // of 0, as for an unknown animation, even a looped one ends.
    if (_looped && duration > 0) {
        _time = std::fmod(_time, duration);
    } else {
        _time = duration;
        _playing = false;
        // Comes last, so that the callback may call Play and nothing here overwrites the new
        // state.
        _onComplete.Take()();
    }
}

std::optional<float> SkeletonGraphic::Duration() const {
    return _skeleton ? _skeleton->Duration(_animation) : std::nullopt;
}

void SkeletonGraphic::BuildMesh(Mesh& mesh) {
    if (!_skeleton) return;
    const std::vector<Skeleton::Pose> poses = _skeleton->PoseAt(_skin, _animation, _time);
    for (size_t i = 0; i < poses.size(); ++i) {
        const Skeleton::Bone& bone = _skeleton->Bones()[i];
        const Skeleton::Pose& pose = poses[i];
        const SpritePtr sprite = pose.alpha > 0 && !pose.sprite.empty() ? SpriteLibrary::Find(pose.sprite) : nullptr;
        if (!sprite) continue;
        const Vec2 size = bone.size.value_or(sprite->size);
        // Puts the pivot at the origin: a size of 100 by 50 with its pivot at 0.5, 0.5 spans from
        // -50, -25 to 50, 25.
        mesh.AddSprite(*sprite, Rect::FromCorners(-bone.pivot * size, (1.0f - bone.pivot) * size),
                       GetColor() * bone.color * Color::White().WithAlpha(pose.alpha), pose.transform,
                       bone.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace keepsake
