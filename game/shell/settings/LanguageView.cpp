/*
 * Links each toggle to the language at the same index, and switches language when one is turned
 * on. Opening the form turns on the toggle of the current language, which passes through the same
 * Choose and stops there because nothing changes. After a real choice the toggles are locked for a
 * short rest.
 */
#include "game/shell/settings/LanguageView.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/data/constants/Languages.h"
#include "game/shell/GameEntry.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

using namespace Constant::Languages;

namespace {

/// Time for one dictionary to load before the next is asked for.
constexpr double RestSeconds = 0.2;
constexpr size_t RowsAtTheEnd = 4;

// A language that is not listed gives the list's size, which OnOpen tests for.
size_t IndexOf(Language language) {
    return std::ranges::find(LanguagesList, language) - LanguagesList.begin();
}

}  // namespace

KEEPSAKE_SCRIPT(LanguageView);

void LanguageView::Bind(Binder& layout) {
    SlidingForm::Bind(layout);
    layout.Field("_toggles", _toggles);
    layout.Field("_list", _list);
}

void LanguageView::OnInit(const std::any& userData) {
    SlidingForm::OnInit(userData);
    for (size_t index = 0; index < _toggles.size(); ++index) {
        // The language is captured by value for each toggle; at() throws if the layout has more
        // toggles than languages.
        const auto changed = [this, language = LanguagesList.at(index)](bool isOn) {
            if (isOn) Choose(language);
        };
        _toggles[index]->Changed.Add(Callback<bool>(this, changed));
    }
}

void LanguageView::OnOpen(const std::any& userData) {
    SlidingForm::OnOpen(userData);
    SetTogglesInteractable(true);
    size_t selected = IndexOf(GameEntry::Localization->CurrentLanguage());
    // An unlisted language has no toggle, so English is set before its toggle is turned on.
    if (selected == LanguagesList.size()) {
        SetLanguage(Language::English);
        selected = IndexOf(Language::English);
    }
    _toggles.at(selected)->SetOn(true);
    // With ten languages, indices 6 to 9 move the list to position 0.
    if (selected + RowsAtTheEnd >= LanguagesList.size()) _list->SetVerticalPosition(0);
}

void LanguageView::Choose(Language language) {
    if (language == GameEntry::Localization->CurrentLanguage()) return;
    SetLanguage(language);
    StartRoutine(RestToggles());
}

Routine LanguageView::RestToggles() {
    SetTogglesInteractable(false);
    // Real time, so the lock ends even when game time stands still.
    co_await RealSeconds(RestSeconds);
    SetTogglesInteractable(true);
}

void LanguageView::SetTogglesInteractable(bool interactable) {
    for (const Ref<Toggle>& toggle : _toggles) toggle->SetInteractable(interactable);
}

}  // namespace keepsake
