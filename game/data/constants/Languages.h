#pragma once

#include <array>

#include "runtime/localization/Language.h"

namespace keepsake::Constant::Languages {

// Qualified in full: where the settings keys are in scope, `Language` also names a key.
/// The languages on offer, in the order they are listed.
inline constexpr std::array LanguagesList{::keepsake::Language::English,
                                          ::keepsake::Language::Japanese,
                                          ::keepsake::Language::Russian,
                                          ::keepsake::Language::Spanish,
                                          ::keepsake::Language::German,
                                          ::keepsake::Language::French,
                                          ::keepsake::Language::PortuguesePortugal,
                                          ::keepsake::Language::Korean};

/// Chinese is not offered, and becomes English.
::keepsake::Language NormalizeLanguage(::keepsake::Language language);
/// Stores the choice, without saving the settings.
void SaveLanguage(::keepsake::Language language);
/// Switches to the language and saves the choice. If its texts cannot be read, both are taken back.
void SetLanguage(::keepsake::Language language);

}  // namespace keepsake::Constant::Languages
