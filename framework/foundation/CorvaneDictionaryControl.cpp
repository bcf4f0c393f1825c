#include "framework/foundation/CorvaneDictionaryControl.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneDictionaryControl);

void CorvaneDictionaryControl::Bind(Binder& layout) {
    const auto add = [&lists = _lists](Node& node) {
        lists[node.Name()].emplace_back(node);
        return true;
    };
    layout.fields.push_back({"m_Value", Binder::FieldSlot::Many, add});
}

}  // namespace keepsake
