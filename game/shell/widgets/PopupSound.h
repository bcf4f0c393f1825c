#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Sounds when its node appears and when it goes. The `Dialog` piece has one.
class PopupSound final : public Behaviour {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace keepsake
