/*
 * Decides whether the update prompt is due, by comparing the version in the remote configuration
 * with the installed one. The prompt opens only if the configuration is in, no check was made in
 * this run, an address is given, the version is newer and the address is a link the view can open.
 */
#include "game/shell/prompts/GameUpdateManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/AppVersion.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/prompts/GameUpdateView.h"

namespace keepsake {

namespace {

constexpr size_t VersionParts = 3;

PerRun<bool> hasCheck;

}  // namespace

void GameUpdateManager::CheckGameUpdate() {
    const PlatformComponent& platform = *GameEntry::Platform;
    // The order of the two tests counts: a call made before the configuration is in stops at the
    // first, and does not use up the run's one check.
    if (!platform.IsFireBaseRemoteConfigInit() || std::exchange(*hasCheck, true)) return;
    const GameUpdateViewData update{platform.GetConfigInt("strongupdate"), platform.GetConfigStr("UpdateAddress")};
    if (update.url.empty() || !IsNewer(platform.GetConfigStr("Latestersion"), AppVersion())) return;
    // A forced prompt whose button can do nothing would lock the player out.
    if (!GameUpdateView::IsStoreLink(update.url))
        return Log::Warning(Format("The update address '{0}' is no web or market link.", update.url));
    UIExtension::OpenUIForm(UIFormId::GameUpdateView, update);
}

bool GameUpdateManager::IsNewer(std::string_view latest, std::string_view installed) {
    const std::vector<std::string> remote = Split(latest, '.'), local = Split(installed, '.');
    if (local.size() != VersionParts || remote.size() != VersionParts) return false;
    for (size_t part = 0; part < VersionParts; ++part) {
        const std::optional<int> theirs = TryParse<int>(remote[part]), ours = TryParse<int>(local[part]);
        if (!theirs || !ours) {
            Log::Warning(Format("The versions '{0}' and '{1}' cannot be compared.", installed, latest));
            return false;
        }
        // The first part that differs decides, and it is compared as a number: 1.10.0 is newer
        // than 1.9.0, since 9 < 10, though as text "10" sorts before "9".
        if (remote[part] != local[part]) return *ours < *theirs;
    }
    return false;
}

}  // namespace keepsake
