#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Swings its node about its place for some cycles, each time it is enabled, and then puts it back.
///
/// In a layout: `positionShake`, `angleShake` (degrees), `cycleTime`, `cycleCount` or `fCycleCount` (which is rounded),
/// `fixShake` (the swing does not die down), `unscaleTime`, `bothDir` (else to one side only), `autoDisable`.
class CorvaneShakeCamera final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void Restart();
    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override { Pose(0); }

private:
    void Rewind();
    /// A swing of 1 is the full amplitude, and 0 the pose at the start.
    void Pose(float swing) const;

    Vec2 _positionShake{0};
    float _angleShake = 0;
    float _cycleTime = 0.2f;
    int _cycleCount = 6;
    float _fCycleCount = 0;
    bool _fixShake = false, _unscaleTime = false, _bothDir = true, _autoDisable = true;

    float _currentTime = 0;
    int _curCycle = 0;
    Vec2 _startPosition{0};
    float _startAngle = 0;
};

}  // namespace keepsake
