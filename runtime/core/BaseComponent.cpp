/*
 * Treats the engine clock's speed as the only pause state: paused means a speed of zero or less.
 */
#include "runtime/core/BaseComponent.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(BaseComponent);

void BaseComponent::Bind(Binder& layout) {
    layout.Value("editorResourceMode", _editorResourceMode);
    layout.Value("editorLanguage", _editorLanguage);
}

float BaseComponent::GameSpeed() const {
    return Clock::Speed();
}

void BaseComponent::SetGameSpeed(float speed) {
    Clock::SetSpeed(speed);
}

void BaseComponent::PauseGame() {
    // A second pause would store 0 as the speed to go back to, and resuming would then leave the
    // game stopped.
    if (IsGamePaused()) return;
    _speedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    if (IsGamePaused()) SetGameSpeed(_speedBeforePause);
}

}  // namespace keepsake
