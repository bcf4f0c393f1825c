#include "framework/foundation/CorvaneComponentAutoBindTool.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneComponentAutoBindTool);

void CorvaneComponentAutoBindTool::Bind(Binder& layout) {
    layout.Field("m_BindComs", _bound);
}

}  // namespace keepsake
