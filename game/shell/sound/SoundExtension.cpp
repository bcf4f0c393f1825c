/*
 * Plays sounds by their table row and keeps a record of the one current music track. Music passes
 * through PlayMusicRow and StartMusic, which replace the record; effects and voices are started
 * and not tracked. The mute flags live in the settings, one for each group, and are checked before
 * a sound starts. If pausing or resuming finds the track gone, its serial id is dropped but its
 * name and volume stay, and the next resume or unmute starts it again.
 */
#include "game/shell/sound/SoundExtension.h"

#include "engine/core/PerRun.h"
#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/rows/ShellRows.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/sound/SoundComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

namespace Keys = Constant::Setting;

// These are the values of the Type column in the sound table, so they must change together with
// the data.
enum SoundType { MusicType = 1, EffectType = 2, VoiceType = 3 };

constexpr float DefaultVolume = 0.7f;
constexpr int MusicPriority = 64;
constexpr float MusicFadeInSeconds = 1;

struct Music {
    /// The rest outlasts it when the sound is lost, so that the track can be started anew.
    std::optional<int> serialId;
    std::string assetName;
    float volume = 1;
};

PerRun<Music> music;

bool IsMuted(std::string_view group) {
    return GameEntry::Setting->GetBool(Format(Keys::SoundGroupMuted, group));
}

// The name is taken by value because RestartLostMusic passes the record's own, and the record is
// overwritten here.
int StartMusic(std::string assetName, float volume, bool forceReplay) {
    // Asking for the current track again lets it play on under its old id; a different volume is
    // then ignored.
    if (!forceReplay && music->serialId && music->assetName == assetName) return *music->serialId;
    SoundExtension::StopMusic();
    const int serialId = GameEntry::Sound->PlaySound(
        assetName, SoundExtension::MusicGroup,
        {.loop = true, .volume = volume, .priority = MusicPriority, .fadeInSeconds = MusicFadeInSeconds});
    *music = {serialId, std::move(assetName), volume};
    return serialId;
}

void RestartLostMusic() {
    // An id means the track is still known and an empty name means there is none to bring back.
    // Muted music waits for Mute to call again.
    if (!music->serialId && !music->assetName.empty() && !IsMuted(SoundExtension::MusicGroup))
        StartMusic(music->assetName, music->volume, false);
}

// The id must be present, since it is read for the log; both callers test it first.
void ForgetLostMusic(std::string_view action) {
    CorvaneDebug::LogW("{0} music failed, serialId '{1}' is invalid. It is not playing.", action, *music->serialId);
    music->serialId.reset();
}

std::optional<int> PlayMusicRow(SoundID id, std::optional<int> girlId, bool forceReplay) {
    // A request made while muted leaves no record, so unmuting cannot bring that track back by
    // itself.
    if (IsMuted(SoundExtension::MusicGroup)) return std::nullopt;
    const CorvaneSoundInfo* info = SoundExtension::GetSoundInfoById(id);
    if (!info) {
        CorvaneDebug::LogW("Can not load music '{0}' from data table.", id);
        return std::nullopt;
    }
    // The girl's id fills the placeholder in the row's name: "bgm_{0}" with 7 becomes "bgm_7".
    const std::string name = girlId ? Format(info->AssetName, *girlId) : info->AssetName;
    return StartMusic(CorvaneAssetUtility::GetSoundAsset(name), info->Volume, forceReplay);
}

}  // namespace

const CorvaneSoundInfo* SoundExtension::GetSoundInfoById(SoundID id) {
    // Before the tables exist this gives null, the same as for an unknown id.
    return GameEntry::DataTable ? GameEntry::DataTable->FindRow<CorvaneSoundInfo>(static_cast<int>(id)) : nullptr;
}

std::optional<int> SoundExtension::PlaySound(SoundID id) {
    const CorvaneSoundInfo* info = GetSoundInfoById(id);
    if (!info || !GameEntry::Sound) return std::nullopt;
    // The row's type picks the path, and the default arguments there pick the group. An unknown
    // type plays nothing.
    switch (info->Type) {
        case MusicType: return PlayMusic(id);
        case EffectType: return PlaySoundById(id, info->Loop);
        case VoiceType: return PlayVoiceById(id, info->Loop);
        default: return std::nullopt;
    }
}

std::optional<int> SoundExtension::PlaySoundById(SoundID id, bool isLoop, const std::string& group) {
    // A muted sound is not started at all, so a loop refused here stays silent after unmuting.
    if (IsMuted(group)) return std::nullopt;
    const CorvaneSoundInfo* info = GetSoundInfoById(id);
    if (!info) {
        CorvaneDebug::LogW("Can not load UI sound '{0}' from data table.", id);
        return std::nullopt;
    }
    return GameEntry::Sound->PlaySound(CorvaneAssetUtility::GetSoundAsset(info->AssetName), group,
                                       {.loop = isLoop, .volume = info->Volume});
}

std::optional<int> SoundExtension::PlayVoiceById(SoundID id, bool isLoop, const std::string& group) {
    return PlaySoundById(id, isLoop, group);
}

std::optional<int> SoundExtension::PlayMusic(SoundID id, bool forceReplay) {
    return PlayMusicRow(id, std::nullopt, forceReplay);
}

std::optional<int> SoundExtension::PlayMusicByIdAndGirlId(SoundID id, int girlId, bool forceReplay) {
    return PlayMusicRow(id, girlId, forceReplay);
}

void SoundExtension::StopMusic() {
    if (!music->serialId) return;
    GameEntry::Sound->StopSound(*music->serialId);
    *music = {};
}

void SoundExtension::PauseMusic() {
    if (music->serialId && !GameEntry::Sound->PauseSound(*music->serialId)) ForgetLostMusic("Pause");
}

void SoundExtension::ResumeCurrentMusic() {
    if (music->serialId && !GameEntry::Sound->ResumeSound(*music->serialId)) ForgetLostMusic("Resume");
    // Follows the failed resume on purpose: the id was just dropped, so a lost track starts afresh
    // within the same call.
    RestartLostMusic();
}

bool SoundExtension::IsPlayingMusic() {
    // True for a paused or muted track as well, because both keep their id.
    return music->serialId.has_value();
}

void SoundExtension::Mute(const std::string& group, bool mute) {
    if (group.empty()) return Log::Warning("Sound group is invalid.");
    SoundGroup* sounds = GameEntry::Sound->GetSoundGroup(group);
    if (!sounds) return Log::Warning(Format("Sound group '{0}' is invalid.", group));

    sounds->SetMuted(mute);
    // Stored before the restart below, which reads this flag and would still find the music muted.
    GameEntry::Setting->SetBool(Format(Keys::SoundGroupMuted, group), mute);
    GameEntry::Setting->Save();
    if (group == MusicGroup) RestartLostMusic();
}

void SoundExtension::ApplyStoredSettings() {
    for (const char* group : {MusicGroup, SoundGroupName}) {
        // Applies the stored flag to the group and writes it back, so both groups have a saved
        // value from here on.
        Mute(group, IsMuted(group));
        if (SoundGroup* sounds = GameEntry::Sound->GetSoundGroup(group))
            sounds->SetVolume(GameEntry::Setting->GetFloat(Format(Keys::SoundGroupVolume, group), DefaultVolume));
    }
    // Left unwritten until the player has chosen.
    if (SoundGroup* voices = GameEntry::Sound->GetSoundGroup(VoiceGroup)) voices->SetMuted(IsMuted(VoiceGroup));
}

}  // namespace keepsake
