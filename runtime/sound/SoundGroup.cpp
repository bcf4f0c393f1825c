/*
 * Keeps the sounds of one group, oldest first, and decides which of them may have a place. A sound
 * enters through Admit without a voice, gets one in Start when its clip is there, and leaves by
 * Stop, by DropEnded or by giving way to a newcomer. Pause and volume are kept outside the voice,
 * so that changes made during loading still count when it starts.
 */
#include "runtime/sound/SoundGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Math.h"

namespace keepsake {

void SoundGroup::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void SoundGroup::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyVolume();
}

std::vector<std::string> SoundGroup::AssetNames() const {
    std::vector<std::string> names;
    for (const Sound& sound : _sounds) names.push_back(sound.assetName);
    return names;
}

bool SoundGroup::Admit(Sound sound) {
    if (std::ssize(_sounds) >= _voiceCount) {
        // Of equal priorities min_element returns the first, which is the oldest. With 0, 0 and 1
        // in a full group, a newcomer of 0 replaces the first, and one of -1 is refused.
        const auto weakest =
            std::ranges::min_element(_sounds, {}, [](const Sound& one) { return one.params.priority; });
        // The list can be empty here when the voice count is 0, and then nothing is admitted.
        if (weakest == _sounds.end() || weakest->params.priority > sound.params.priority) return false;
        _sounds.erase(weakest);
    }
    _sounds.push_back(std::move(sound));
    return true;
}

void SoundGroup::Start(int serialId, std::shared_ptr<AudioClip> clip) {
    Sound* sound = Find(serialId);
    if (!sound) return;
    const AudioVoice::Options options{VolumeOf(*sound), sound->params.loop, sound->params.fadeInSeconds};
    sound->voice = std::make_unique<AudioVoice>(std::move(clip), options);
    // Carries over a pause that was asked for while there was no voice yet.
    sound->voice->SetPaused(sound->paused);
}

bool SoundGroup::Stop(int serialId) {
    return _sounds.remove_if([&](const Sound& sound) { return sound.serialId == serialId; }) > 0;
}

bool SoundGroup::SetPaused(int serialId, bool paused) {
    Sound* sound = Find(serialId);
    if (!sound) return false;
    sound->paused = paused;
    if (sound->voice) sound->voice->SetPaused(paused);
    return true;
}

const SoundGroup::Sound* SoundGroup::Find(int serialId) const {
    const auto found = std::ranges::find(_sounds, serialId, &Sound::serialId);
    return found == _sounds.end() ? nullptr : &*found;
}

SoundGroup::Sound* SoundGroup::Find(int serialId) {
    return const_cast<Sound*>(std::as_const(*this).Find(serialId));
}

void SoundGroup::DropEnded() {
    // A sound without a voice is still loading, and must keep its place.
    _sounds.remove_if([](const Sound& sound) { return sound.voice && sound.voice->HasEnded(); });
}

void SoundGroup::ApplyVolume() {
    for (const Sound& sound : _sounds)
        if (sound.voice) sound.voice->SetVolume(VolumeOf(sound));
}

}  // namespace keepsake
