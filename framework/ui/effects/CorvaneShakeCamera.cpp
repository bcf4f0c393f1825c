/*
 * Moves a node along a sine wave around the pose it had when enabled. OnEnable records that pose
 * and rewinds the counters, Update turns the time passed into a swing, and Pose writes it as an
 * offset from the recorded pose, so rounding errors do not add up.
 */
#include "framework/ui/effects/CorvaneShakeCamera.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneShakeCamera);

void CorvaneShakeCamera::Bind(Binder& layout) {
    layout.Value("positionShake", _positionShake);
    layout.Value("angleShake", _angleShake);
    layout.Value("cycleTime", _cycleTime);
    layout.Value("cycleCount", _cycleCount);
    layout.Value("fCycleCount", _fCycleCount);
    layout.Value("fixShake", _fixShake);
    layout.Value("unscaleTime", _unscaleTime);
    layout.Value("bothDir", _bothDir);
    layout.Value("autoDisable", _autoDisable);
}

void CorvaneShakeCamera::OnEnable() {
    _startPosition = GetNode().Position();
    _startAngle = GetNode().Rotation();
    Rewind();
}

void CorvaneShakeCamera::Restart() {
    // While the shake runs the recorded pose is kept, because the node may be in mid-swing.
    if (!IsRunning()) return SetEnabled(true);
    Rewind();
    Pose(0);
}

void CorvaneShakeCamera::Rewind() {
    _currentTime = 0;
    _curCycle = 0;
    if (_fCycleCount > 0) _cycleCount = RoundToInt(_fCycleCount);
}

void CorvaneShakeCamera::Update() {
    if (_curCycle >= _cycleCount) return SetEnabled(!_autoDisable);

    _currentTime += _unscaleTime ? Clock::RealDelta() : Clock::Delta();
    // A long frame may finish several cycles, and a cycle time of 0 runs through them all and ends
    // the shake at once.
    while (_currentTime >= _cycleTime) {
        _currentTime -= _cycleTime;
        if (++_curCycle == _cycleCount) return Pose(0);
    }
    // With 6 cycles the strength falls from 1 through 5/6 and 4/6 down to 1/6.
    const float strength = _fixShake ? 1 : static_cast<float>(_cycleCount - _curCycle) / _cycleCount;
    Pose(strength * std::sin(_currentTime / _cycleTime * (_bothDir ? 2 * Pi : Pi)));
}

void CorvaneShakeCamera::Pose(float swing) const {
    if (_positionShake != Vec2(0)) GetNode().SetPosition(_startPosition + _positionShake * swing);
    if (_angleShake != 0) GetNode().SetRotation(_startAngle + _angleShake * swing);
}

}  // namespace keepsake
