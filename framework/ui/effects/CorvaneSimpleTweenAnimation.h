#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Settings for how something opens and closes.
class IAnimationConfig {
public:
    virtual ~IAnimationConfig() = default;

    virtual void Init() = 0;
    virtual void Open(Node& node) = 0;
    virtual void Close() = 0;
};

/// A length and an ease for whoever makes the tween; it plays none itself.
///
/// In a layout: `time`, `ease`.
class CorvaneSimpleTweenAnimation final : public Behaviour, public IAnimationConfig {
public:
    float time = 0.5f;
    Ease ease = Ease::OutBack;

    void Bind(Binder& layout) override;

    void Init() override {}
    void Open(Node& node) override;
    void Close() override {}
};

}  // namespace keepsake
