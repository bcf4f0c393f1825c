#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioVoice.h"

namespace keepsake {

struct PlaySoundParams {
    bool loop = false;
    /// Within the group, from 0 to 1.
    float volume = 1;
    /// In a full group, a sound takes the place of the oldest of the lowest priority, unless that is above its own.
    int priority = 0;
    float fadeInSeconds = 0;
};

/// Sounds that share a volume, a mute switch and a limited number of voices.
class SoundGroup {
public:
    explicit SoundGroup(int voiceCount) : _voiceCount(voiceCount) {}

    /// Muted sounds play on, unheard.
    bool Muted() const { return _muted; }
    void SetMuted(bool muted);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// The assets that are loading, playing or paused, oldest first.
    std::vector<std::string> AssetNames() const;

private:
    friend class SoundComponent;

    struct Sound {
        int serialId;
        std::string assetName;
        PlaySoundParams params;
        bool paused = false;
        /// Null while the clip is loading.
        std::unique_ptr<AudioVoice> voice;
    };

    /// False when there is no voice to be had.
    bool Admit(Sound sound);
    /// Harmless when the sound has been stopped meanwhile.
    void Start(int serialId, std::shared_ptr<AudioClip> clip);
    bool Stop(int serialId);
    bool SetPaused(int serialId, bool paused);
    const Sound* Find(int serialId) const;
    Sound* Find(int serialId);
    void DropEnded();
    void ApplyVolume();
    float VolumeOf(const Sound& sound) const { return _muted ? 0 : _volume * sound.params.volume; }

    int _voiceCount;
    bool _muted = false;
    float _volume = 1;
    std::list<Sound> _sounds;
};

}  // namespace keepsake
