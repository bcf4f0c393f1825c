#pragma once

#include <string>

#include "framework/platform/CorvaneGameEntryBase.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

/// The text of a key in the current language: `_title->SetText(Localized("UI/Lv", level))`.
std::string Localized(std::string_view key, const auto&... values) {
    return CorvaneGameEntryBase::Localization->GetString(key, values...);
}

}  // namespace keepsake
