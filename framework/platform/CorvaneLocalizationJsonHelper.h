#pragma once

#include "runtime/localization/LocalizationHelper.h"

namespace keepsake {

/// Reads a dictionary that is a JSON array with objects for any number of languages, and takes the current one's:
///
///     [{"Language": "English", "UI/Claim": "Claim"}, {"Language": "German", "UI/Claim": "Abholen"}]
class CorvaneLocalizationJsonHelper : public LocalizationHelper {
public:
    /// Warns and stops at a repeated key or malformed JSON. What was added until then stays.
    bool ParseData(LocalizationComponent& localization, std::string_view dictionary) override;
    /// English for a language that has no member, and `Unspecified` when the device names none.
    Language SystemLanguage() const override;
};

}  // namespace keepsake
