/*
 * Reads the player's id from the settings and, on request, copies it to the clipboard with a short
 * message.
 */
#include "game/shell/UserId.h"

#include "game/data/constants/SettingKeys.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

std::string UserId() {
    return GameEntry::Setting->GetString(Constant::Setting::UserUIDKey);
}

void CopyUserId() {
    const std::string id = UserId();
    // Both an empty id and "0" count as none, and then neither the clipboard nor the screen
    // changes.
    if (id.empty() || id == "0") return;
    GameEntry::Platform->CopyToClipboard(id);
    MessageView::ShowMessage("Copy Success", false);
}

}  // namespace keepsake
