#include "framework/foundation/CorvaneArrayControl.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneArrayControl);

void CorvaneArrayControl::Bind(Binder& layout) {
    layout.Field("mValue", _nodes);
}

}  // namespace keepsake
