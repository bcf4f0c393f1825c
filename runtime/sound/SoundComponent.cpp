/*
 * Turns play requests into sounds that hold a place in a group while their clip loads. PlaySound
 * hands out a serial id, has the group admit the sound, and then starts it from the clip cache or,
 * after reading the asset, from a callback. Stopping, pausing and looking up search the groups for
 * that id. Update drops ended sounds, which frees their places.
 */
#include "runtime/sound/SoundComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/AssetSource.h"
#include "runtime/core/Components.h"

namespace keepsake {

KEEPSAKE_SCRIPT(SoundComponent);

void SoundComponent::Bind(Binder& layout) {
    layout.Value("groups", _groupSpecs);
}

void SoundComponent::OnCreate() {
    for (const auto& [name, voiceCount] : _groupSpecs) AddSoundGroup(name, voiceCount);
}

SoundGroup& SoundComponent::AddSoundGroup(const std::string& name, int voiceCount) {
    // A map keeps its elements where they are, so the references returned here and those held by
    // pending loads outlast the adding of further groups.
    const auto [entry, added] = _groups.try_emplace(name, voiceCount);
    if (!added) throw std::invalid_argument(Format("Sound group '{0}' exists already.", name));
    return entry->second;
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
    const auto found = _groups.find(name);
    return found == _groups.end() ? nullptr : &found->second;
}

int SoundComponent::PlaySound(const std::string& assetName, const std::string& groupName,
                              const PlaySoundParams& params) {
    // The id is used up even when the sound is refused, so the caller's number can not come to
    // mean another sound.
    const int serialId = ++_lastSerialId;
    SoundGroup* group = GetSoundGroup(groupName);
    if (!group)
        Log::Error(Format("Can not play sound '{0}': there is no sound group '{1}'.", assetName, groupName));
    else if (group->Admit({serialId, assetName, params}))
        LoadAndStart(*group, serialId, assetName);
    return serialId;
}

void SoundComponent::LoadAndStart(SoundGroup& group, int serialId, const std::string& assetName) {
    if (const auto known = _clips.find(assetName); known != _clips.end()) return group.Start(serialId, known->second);

    const auto fail = [&group, serialId, assetName](const std::string& error) {
        // Gives back the place that Admit granted before the asset was read.
        group.Stop(serialId);
        Log::Error(Format("Can not play sound '{0}': {1}", assetName, error));
    };
    const auto start = [this, &group, serialId, assetName, fail](const std::string& ogg) {
        try {
            // Two requests for one asset can be loading together. The first clip to arrive stays
            // in the cache, and emplace then returns that one for the second request too.
            group.Start(serialId, _clips.emplace(assetName, std::make_shared<AudioClip>(ogg)).first->second);
        } catch (const AudioError& error) {
            fail(error.what());
        }
    };
    Components::Get<AssetSource>().ReadAsset(assetName, {this, start}, {this, fail});
}

bool SoundComponent::StopSound(int serialId) {
    // One counter numbers the sounds of all groups, so the search may end at the first hit.
    return std::ranges::any_of(_groups, [&](auto& entry) { return entry.second.Stop(serialId); });
}

bool SoundComponent::SetPaused(int serialId, bool paused) {
    return std::ranges::any_of(_groups, [&](auto& entry) { return entry.second.SetPaused(serialId, paused); });
}

const AudioVoice* SoundComponent::VoiceOf(int serialId) const {
    for (const auto& [name, group] : _groups)
        if (const SoundGroup::Sound* sound = group.Find(serialId)) return sound->voice.get();
    return nullptr;
}

void SoundComponent::Update() {
    for (auto& [name, group] : _groups) group.DropEnded();
}

void SoundComponent::OnShutdown() {
    for (auto& [name, group] : _groups) group._sounds.clear();
}

}  // namespace keepsake
