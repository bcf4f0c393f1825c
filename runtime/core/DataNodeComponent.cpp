/*
 * Registers the component as a script; its storage works entirely inline in the header.
 */
#include "runtime/core/DataNodeComponent.h"

#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(DataNodeComponent);

}  // namespace keepsake
