/*
 * Registers the pointer event handler with the scene's scripts.
 */
#include "framework/ui/controls/CorvaneCustomEventHandler.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneCustomEventHandler);

}  // namespace keepsake
