#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "runtime/localization/Language.h"

namespace keepsake {

/// A text that is needed before the dictionary has loaded, or because it will not, and so brings its own translations:
///
///     <BuiltinText English="Loading" German="Laden" .../>
class BuiltinText : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// In the current language, or else in English.
    const std::string& Text() const;

private:
    std::map<Language, std::string> _texts;
};

}  // namespace keepsake
