#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Fades its node out and hides it when the player has left it alone for a while.
class AutoHideUI final : public Behaviour {
public:
    /// Shows the node, and starts the wait anew.
    void Restart();
    void Pause() { _fade.Pause(); }
    void Stop() { _fade.Kill(); }

private:
    Tween _fade;
};

}  // namespace keepsake
