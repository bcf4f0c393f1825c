/*
 * Reads the switch's starting value from the layout; SetActiveWindow can change it later.
 */
#include "runtime/core/DebuggerComponent.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DebuggerComponent);

void DebuggerComponent::Bind(Binder& layout) {
    layout.Value("activeWindow", _activeWindow);
}

}  // namespace keepsake
