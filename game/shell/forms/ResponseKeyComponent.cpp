/*
 * Keeps the forms that want the back key in a list and passes a press to the last one.
 */
#include "game/shell/forms/ResponseKeyComponent.h"

#include "engine/device/Input.h"
#include "engine/scene/Scripts.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ResponseKeyComponent);

void ResponseKeyComponent::AddResponseKeyingUI(VessikBaseUIForm& form) {
    _responseKeyingUI.emplace_back(form);
}

void ResponseKeyComponent::RemoveResponseKeyingUI(const VessikBaseUIForm& form) {
    // Finds the earliest entry, so a form that asked twice needs two removals.
    const auto found = std::ranges::find(_responseKeyingUI, &form, &Ref<VessikBaseUIForm>::Get);
    if (found != _responseKeyingUI.end()) _responseKeyingUI.erase(found);
}

void ResponseKeyComponent::Update() {
    if (!Input::BackPressed()) return;
    // Empty references go first, so `back()` below is a form that still exists.
    std::erase_if(_responseKeyingUI, [](const auto& form) { return !form; });
    if (!_responseKeyingUI.empty()) _responseKeyingUI.back()->OnResponseEscKey();
}

}  // namespace keepsake
