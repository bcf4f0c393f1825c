#pragma once

#include <string>

#include "engine/motion/Skeleton.h"
#include "engine/render/Graphic.h"

namespace keepsake {

/// Shows a `Skeleton` around its node's pivot, and plays one of its animations at a time.
///
///     _pig->SetSkin("pig2");
///     _pig->Play("Show", {this, &BankView::OnShown});
///
/// In a layout: `skeleton`, `skin`, `animation` (plays whenever the node is shown), `loop`, `unscaled`.
class SkeletonGraphic : public Graphic {
public:
    void Bind(Binder& layout) override;

    const SkeletonPtr& GetSkeleton() const { return _skeleton; }
    /// Stops the animation.
    void SetSkeleton(SkeletonPtr skeleton);
    const std::string& Skin() const { return _skin; }
    void SetSkin(std::string skin) { Change(_skin, skin); }

    /// Plays once from the start, and holds the last pose. It stands still while the node is hidden. An unknown
    /// animation is logged and completes in the next frame, so that nothing waits for it for ever.
    void Play(std::string animation, Callback<> onComplete = {});
    void PlayLooped(std::string animation);
    /// Back to the pose at rest, with no completion.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void Update() override;

protected:
    void OnEnable() override;
    void BuildMesh(Mesh& mesh) override;

private:
    std::optional<float> Duration() const;

    SkeletonPtr _skeleton;
    std::string _skin;
    std::string _startAnimation;
    bool _startLooped = false;
    bool _unscaled = false;

    std::string _animation;
    Callback<> _onComplete;
    float _time = 0;
    bool _playing = false;
    bool _looped = false;
};

}  // namespace keepsake
