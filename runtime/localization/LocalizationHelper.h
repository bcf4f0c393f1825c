#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "runtime/localization/Language.h"

namespace keepsake {

class LocalizationComponent;

/// Knows the format of the dictionary files. It is a script on the node of the `LocalizationComponent`.
class LocalizationHelper : public Behaviour {
public:
    /// Adds the texts of the current language with `AddRawString`. False fails the read.
    virtual bool ParseData(LocalizationComponent& localization, std::string_view dictionary) = 0;
    /// The device's language. By default the member of the same name, or `Unspecified`.
    virtual Language SystemLanguage() const;
};

}  // namespace keepsake
