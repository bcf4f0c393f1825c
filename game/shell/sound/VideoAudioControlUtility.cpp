/*
 * Reads the voice switch from the settings at each call and keeps no copy, so the refresh event
 * carries no value and its listeners have to ask again.
 */
#include "game/shell/sound/VideoAudioControlUtility.h"

#include "game/data/constants/SettingKeys.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

bool VideoAudioControlUtility::IsVoiceMuted() {
    return GameEntry::Setting->GetBool(Constant::Setting::VoiceMuted);
}

void VideoAudioControlUtility::RefreshVideoAudioState() {
    GameEntry::Event->Fire(VideoAudioRefreshEventArgs{});
}

}  // namespace keepsake
