/*
 * Registers both group helpers with the engine's script macro.
 */
#include "game/shell/forms/CorvaneUIGroupHelper.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIGroupHelper);
KEEPSAKE_SCRIPT(CorvaneAltUIGroupHelper);

}  // namespace keepsake
