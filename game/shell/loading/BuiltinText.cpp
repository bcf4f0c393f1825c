/*
 * Reads one translation for each language from the layout and picks one without needing the
 * dictionary.
 */
#include "game/shell/loading/BuiltinText.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(BuiltinText);

void BuiltinText::Bind(Binder& layout) {
    // Makes an entry for each language, even an empty one; the `at` calls in Text rely on that.
    for (const auto& [name, value] : EnumTableOf(Language{}).Members())
        layout.Value(name, _texts[static_cast<Language>(value)]);
}

const std::string& BuiltinText::Text() const {
    const Language language = GameEntry::Localization ? GameEntry::Localization->CurrentLanguage() : Language::English;
    const std::string& text = _texts.at(language);
    return text.empty() ? _texts.at(Language::English) : text;
}

}  // namespace keepsake
