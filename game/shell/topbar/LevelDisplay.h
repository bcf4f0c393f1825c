#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class CorvaneUILocalization;

/// The badge with the player's level. It leads to the level rewards, and wiggles now and then while one can be claimed.
///
/// In a layout: `rotateInterval` and `rotateDuration` in seconds, `rotateAngle`.
class LevelDisplay final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void Initialize();
    void Cleanup();
    void ForceRefresh();

private:
    void OnEnable() override { RestartWiggling(); }

    void OnLevelButtonClick();
    void CheckClaimableRewards();
    void RestartWiggling();
    Routine Wiggle();

    Ref<CorvaneUILocalization> _txtLevel;
    Ref<Node> _levelContainer, _exclamationMark;
    float _rotateInterval = 5;
    float _rotateDuration = 1;
    float _rotateAngle = 15;
    float _originalRotation = 0;
    bool _hasClaimableRewards = false;
};

}  // namespace keepsake
