/*
 * Turns a kept key and its values into the text of the label on the same node, again each time the
 * form asks after a language change.
 */
#include "framework/ui/CorvaneUILocalization.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/ui/Localized.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUILocalization);
KEEPSAKE_IMPLIED_BY(CorvaneUILocalization, "key");

void CorvaneUILocalization::Bind(Binder& layout) {
    layout.Value("key", _key);
}

Label* CorvaneUILocalization::Text() const {
    return GetNode().Find<Label>();
}

std::string CorvaneUILocalization::GetString() const {
    constexpr size_t MaxValues = 16;
    // With no values, or more than 16, the key's text is looked up without filling anything in: 16
    // values are formatted, 17 are left out.
    if (_values.empty() || _values.size() > MaxValues) return Localized(_key);
    return CorvaneGameEntryBase::Localization->FormatString(_key, _values);
}

void CorvaneUILocalization::SetText(Values values) {
    if (_key.empty()) return CorvaneDebug::Error("Key is null or empty!");
    Label* label = Text();
    if (!label) return;
    if (!values.empty()) _values = std::move(values);
    label->SetText(GetString());
}

void CorvaneUILocalization::SetKey(std::string key, Values values) {
    _key = std::move(key);
    if (!values.empty()) _values = std::move(values);
    // Passes no values, so the text is built from the stored ones, whether new or from an earlier
    // call.
    SetText();
}

}  // namespace keepsake
