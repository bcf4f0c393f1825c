#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The sign-in button of the home screen, which shows whether a reward is waiting.
class SigninBtnItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void UpdateState();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> _objCanClaim, _objClaimed, _objRedDot;
};

}  // namespace keepsake
