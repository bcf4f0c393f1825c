/*
 * Switches the game's language and stores the choice by enum name, turning both Chinese variants
 * into English. The switch and the store each normalize for themselves, so callers may pass a raw
 * value to either.
 */
#include "game/data/constants/Languages.h"

#include "framework/platform/CorvaneGameEntryBase.h"
#include "game/data/constants/SettingKeys.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake::Constant::Languages {
namespace {

void SaveLanguageAndSettings(Language language) {
    SaveLanguage(language);
    CorvaneGameEntryBase::Setting->Save();
}

}  // namespace

Language NormalizeLanguage(Language language) {
    const bool isChinese = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
    return isChinese ? Language::English : language;
}

void SaveLanguage(Language language) {
    CorvaneGameEntryBase::Setting->SetString(Setting::Language, EnumName(NormalizeLanguage(language)));
}

void SetLanguage(Language language) {
    CorvaneGameEntryBase::SetLanguage(NormalizeLanguage(language), &SaveLanguageAndSettings);
    // `language` is still the raw argument here. `SaveLanguage` normalizes it, so
    // ChineseTraditional is stored under the name of English.
    SaveLanguageAndSettings(language);
}

}  // namespace keepsake::Constant::Languages
