#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/GroupSpec.h"
#include "runtime/sound/SoundGroup.h"

namespace keepsake {

/// Plays Ogg assets in named groups. One playing of a sound is known by a serial id, from the request until it ends or
/// is stopped. To pause everything at once, see `Audio::SetPaused`.
///
///     <SoundComponent groups="Music 1, Sound 16"/>   Each with its number of voices.
class SoundComponent : public Component {
public:
    void Bind(Binder& layout) override;

    SoundGroup& AddSoundGroup(const std::string& name, int voiceCount);
    /// Null when there is none.
    SoundGroup* GetSoundGroup(std::string_view name);

    /// Starts at once when the asset has been played before, else as soon as it has loaded. An unknown group or a bad
    /// asset is logged, and the serial id is then soon unknown, like that of a sound that has ended.
    int PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundParams& params = {});

    // These three are false for an unknown serial id.
    bool StopSound(int serialId);
    bool PauseSound(int serialId) { return SetPaused(serialId, true); }
    bool ResumeSound(int serialId) { return SetPaused(serialId, false); }

    /// Null while the sound is loading, and once it is over.
    const AudioVoice* VoiceOf(int serialId) const;

private:
    void OnCreate() override;
    void Update() override;
    void OnShutdown() override;

    void LoadAndStart(SoundGroup& group, int serialId, const std::string& assetName);
    bool SetPaused(int serialId, bool paused);

    std::vector<GroupSpec> _groupSpecs;
    std::map<std::string, SoundGroup, std::less<>> _groups;
    std::map<std::string, std::shared_ptr<AudioClip>> _clips;
    int _lastSerialId = 0;
};

}  // namespace keepsake
