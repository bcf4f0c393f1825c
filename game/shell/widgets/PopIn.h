#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Springs its node up to size and fades it in, on real time, each time it is shown.
///
/// In a layout: `popFrom`, the fraction of its size that it starts at (1 only fades), which brings this script with it;
/// `popSeconds` and `popEase` for the growth, and `popFade="false"` for a panel that only grows.
class PopIn final : public Behaviour {
public:
    void Bind(Binder& layout) override;

private:
    void OnEnable() override;
    void OnDisable() override { _entrance.Complete(); }

    Tween _entrance;
    float _from = 0.86f;
    float _seconds = 0.28f;
    Ease _ease = Ease::OutBack;
    bool _fades = true;
};

}  // namespace keepsake
