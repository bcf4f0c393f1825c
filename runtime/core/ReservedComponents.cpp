/*
 * Registers four component types that add nothing to their base class.
 */
#include "runtime/core/ReservedComponents.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ConfigComponent);
KEEPSAKE_SCRIPT(FsmComponent);
KEEPSAKE_SCRIPT(NetworkComponent);
KEEPSAKE_SCRIPT(ObjectPoolComponent);

}  // namespace keepsake
