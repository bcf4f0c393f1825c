#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Turns its node for as long as it is shown, on real time: rays behind a prize, or a waiting sign.
///
/// In a layout: `spin`, in degrees a second clockwise, which brings this script with it.
class Spin final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void Update() override;

private:
    float _degreesPerSecond = 360;
};

}  // namespace keepsake
