/*
 * Answers text lookups by key from a map in memory, and gives labels their texts through a
 * translator installed at creation. A read goes through the asset source to `Parse`, where the
 * helper script on the same node adds entries back with `AddRawString`, and its outcome goes out
 * as an event. Reading adds to the map without clearing it, and texts already there win, so a
 * switch of language has to empty or replace the map first.
 */
#include "runtime/localization/LocalizationComponent.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "runtime/core/AssetSource.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"
#include "runtime/localization/LocalizationHelper.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LocalizationComponent);

void LocalizationComponent::OnCreate() {
    Label::SetTranslator({this, [this](std::string_view key, std::string& text) { text = GetString(key); }});
}

Language LocalizationComponent::SystemLanguage() const {
    return GetNode().Get<LocalizationHelper>().SystemLanguage();
}

void LocalizationComponent::ReadData(const std::string& assetName, const std::any& userData) {
    const auto fail = [assetName, userData](const std::string& error) {
        Components::Get<EventComponent>().Fire(LoadDictionaryFailureEventArgs{assetName, error, userData});
    };
    // The number is taken when the read starts. If read 1 arrives after read 2 has begun,
    // `_latestRead` is 2, so read 1 skips `Parse` but still fires its success event.
    const auto parse = [this, read = ++_latestRead, assetName, userData, fail](const std::string& dictionary) {
        if (read == _latestRead && !Parse(dictionary)) return fail("The dictionary could not be parsed.");
        Components::Get<EventComponent>().Fire(LoadDictionarySuccessEventArgs{assetName, userData});
    };
    Components::Get<AssetSource>().ReadAsset(assetName, {this, parse}, {this, fail});
}

bool LocalizationComponent::Parse(std::string_view dictionary) {
    // Stays false when `ParseData` never gets to return a value, so such a read counts as failed.
    // Labels are refreshed even then, since some texts may have been added before.
    bool parsed = false;
    Guarded([&] { parsed = GetNode().Get<LocalizationHelper>().ParseData(*this, dictionary); });
    Label::TranslateAll();
    return parsed;
}

std::string LocalizationComponent::GetString(std::string_view key) const {
    if (const auto found = _texts.find(key); found != _texts.end()) return found->second;
    // While no dictionary is loaded every key is missing, and that is no news.
    if (!_texts.empty() && _reportedKeys.emplace(key).second)
        Log::Warning(Format("The dictionary has no key '{0}'.", key));
    return std::string(key);
}

std::string LocalizationComponent::FormatString(std::string_view key, std::span<const FormatArg> args) const {
    std::string pattern = GetString(key);
    try {
        return FormatList(pattern, args);
    } catch (const FormatError& error) {
        Log::Error(Format("Can not format the text of '{0}': {1}", key, error.what()));
        return pattern;
    }
}

bool LocalizationComponent::AddRawString(std::string key, std::string text) {
    // The first text wins: after "a" = "x", adding "a" = "y" returns false and leaves "x".
    return !key.empty() && _texts.try_emplace(std::move(key), std::move(text)).second;
}

void LocalizationComponent::SetRawStrings(Texts texts) {
    _texts = std::move(texts);
    Label::TranslateAll();
}

}  // namespace keepsake
