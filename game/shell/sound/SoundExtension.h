#pragma once

#include <optional>
#include <string>

#include "game/data/enums/SoundID.h"

namespace keepsake {

struct CorvaneSoundInfo;

/// Plays the rows of the sound table, keeps the one current music, and honours the mute settings. Playing gives the
/// serial id, or none when nothing was played.
class SoundExtension {
public:
    static constexpr char MusicGroup[] = "Music";
    static constexpr char SoundGroupName[] = "Sound";
    static constexpr char VoiceGroup[] = "Voice";

    /// As music, effect or voice, by the row's type.
    static std::optional<int> PlaySound(SoundID id);
    static std::optional<int> PlaySoundById(SoundID id, bool isLoop = false, const std::string& group = SoundGroupName);
    static std::optional<int> PlayVoiceById(SoundID id, bool isLoop = false, const std::string& group = VoiceGroup);

    /// The track that is playing goes on undisturbed, unless forced. One asked for while muted is forgotten.
    static std::optional<int> PlayMusic(SoundID id, bool forceReplay = false);
    static std::optional<int> PlayMusicByIdAndGirlId(SoundID id, int girlId, bool forceReplay = false);
    static void StopMusic();
    static void PauseMusic();
    /// Starts the last track anew if it was lost meanwhile.
    static void ResumeCurrentMusic();
    /// Also while paused.
    static bool IsPlayingMusic();

    /// Saves the choice.
    static void Mute(const std::string& group, bool mute);
    /// At launch: gives the groups their stored switches and volumes.
    static void ApplyStoredSettings();

    /// Null when there is none.
    static const CorvaneSoundInfo* GetSoundInfoById(SoundID id);
};

}  // namespace keepsake
