/*
 * Registers the marker with the scene's scripts, and nothing more.
 */
#include "framework/ui/controls/CorvaneGraphicRaycastGuide.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneGraphicRaycastGuide);

}  // namespace keepsake
