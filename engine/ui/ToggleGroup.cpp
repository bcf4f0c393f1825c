/*
 * Reads the group's setting; `Toggle::Switch` applies it and keeps `_active` current.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ToggleGroup);

void ToggleGroup::Bind(Binder& layout) {
    layout.Value("allowNone", _allowNone);
}

}  // namespace keepsake
