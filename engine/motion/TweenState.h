#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace keepsake {

/// What a `Tween` handle points to; for the motion code only. A plain tween shows its progress through `apply`, a
/// sequence through its `parts`, and a delayed call has neither.
struct TweenState {
    using Apply = std::function<void(float)>;
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Object> target;
    bool needsTarget = false;
    std::function<Apply()> begin;
    Apply apply;
    /// In order of their start.
    std::vector<Part> parts;
    double lastAppendedAt = 0;

    /// Of one loop.
    double length = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::string id;
    Ref<Node> link;
    std::optional<OnDisable> onLinkDisabled;
    Callback<> onStart, onUpdate, onLoop, onComplete, onKill;

    double elapsed = 0;
    int loopsDone = 0;
    bool started = false;
    bool paused = false;
    bool finished = false;
    bool dead = false;
    bool inSequence = false;

    /// An endless tween counts as one loop.
    double Duration() const { return length * std::max(loops, 1); }
    bool IsEndless() const { return loops < 0; }
    bool IsActive() const { return !dead && !finished && (!needsTarget || target); }

    /// One frame of a tween that is not in a sequence.
    void Tick();
    void Complete();
    void Kill();

private:
    void AdvanceTo(double time);
    void PlayLoopTo(double position);
    void ShowSilently(double position);
    void RearmParts();
    bool RunsBackwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    float Progress(double position) const;
};

}  // namespace keepsake
