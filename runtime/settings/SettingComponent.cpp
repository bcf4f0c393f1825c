/*
 * Loads the settings when the component is created, and at shutdown asks for a write if creation
 * got that far.
 */
#include "runtime/settings/SettingComponent.h"

#include "engine/core/Folders.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SettingComponent);

void SettingComponent::OnCreate() {
    _file.emplace(*this, Folders::Current().home / FileName);
}

void SettingComponent::OnShutdown() {
    if (_file) Save();
}

}  // namespace keepsake
