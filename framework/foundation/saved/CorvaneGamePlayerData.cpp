/*
 * Turns the application's pause into a static save that other code can also call directly.
 */
#include "framework/foundation/saved/CorvaneGamePlayerData.h"

#include "engine/scene/Scripts.h"
#include "framework/foundation/saved/Data.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneGamePlayerData);

void CorvaneGamePlayerData::SavePlayerData() {
    // Walks a copy of the list, so a `Save` that loads or resets a record cannot invalidate the
    // loop.
    for (const auto& record : std::vector(DataManager::Instance().datas)) record->Save();
    if (CorvaneGameEntryBase::Setting) CorvaneGameEntryBase::Setting->Save();
}

void CorvaneGamePlayerData::OnApplicationPause(bool paused) {
    if (paused) SavePlayerData();
}

}  // namespace keepsake
