/*
 * Registers each component from the base constructor, before its derived part exists.
 */
#include "runtime/core/Component.h"

#include "runtime/core/Components.h"

namespace keepsake {

Component::Component() {
    Components::Register(*this);
}

}  // namespace keepsake
