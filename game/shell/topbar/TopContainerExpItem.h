#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A bubble that a button shows, and that the next tap anywhere hides.
class TopContainerExpItem final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void OnClick();
    void LateUpdate() override;

private:
    /// The tap that showed it must not hide it too.
    bool _shownThisFrame = false;
};

}  // namespace keepsake
