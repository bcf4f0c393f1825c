/*
 * Reads the game's version from the built-in build info, with an empty text as fallback.
 */
#include "game/shell/AppVersion.h"

#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

std::string AppVersion() {
    const std::optional<BuildInfo>& build = GameEntry::BuiltinData->GetBuildInfo();
    return build ? build->GameVersion : std::string();
}

}  // namespace keepsake
