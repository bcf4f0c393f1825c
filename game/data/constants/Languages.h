#pragma once

#include <array>

#include "runtime/localization/Language.h"

namespace keepsake::Constant::Languages {

/// The languages on offer, in the order they are listed.
inline constexpr std::array LanguagesList{
    Language::English, Language::Japanese,           Language::Russian, Language::Spanish, Language::German,
    Language::French,  Language::PortuguesePortugal, Language::Korean};

/// Chinese is not offered, and becomes English.
Language NormalizeLanguage(Language language);
/// Stores the choice, without saving the settings.
void SaveLanguage(Language language);
/// Switches to the language and saves the choice. If its texts cannot be read, both are taken back.
void SetLanguage(Language language);

}  // namespace keepsake::Constant::Languages
