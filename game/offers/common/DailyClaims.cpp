/*
 * Guards the daily offers' claims: one check demands network time, the other reads stored counts
 * and never returns a negative one.
 */
#include "game/offers/common/DailyClaims.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

bool RequireNetworkTime() {
    if (GameEntry::Time->IsNetTime()) return true;
    MessageView::ShowMessage("UI/Nonetwork");
    // This attempt still fails, but the request lets a later one succeed once the time has
    // arrived.
    GameEntry::Time->GetNetworkTime();
    return false;
}

int ReadStoredCount(std::string_view key) {
    const int count = GameEntry::Setting->GetInt(key);
    if (count >= 0) return count;
    Log::Error(Format("The stored count {0} is negative: {1}", key, count));
    // Removing the damaged value keeps the same error from being logged at each read.
    GameEntry::Setting->Remove(key);
    return 0;
}

}  // namespace keepsake
