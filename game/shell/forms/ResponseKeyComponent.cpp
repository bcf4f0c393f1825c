#include "game/shell/forms/ResponseKeyComponent.h"

#include "engine/device/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/VessikBaseUIForm.h"
#include "runtime/ui/UIComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ResponseKeyComponent);

void ResponseKeyComponent::AddResponseKeyingUI(VessikBaseUIForm& form) {
    _responseKeyingUI.emplace_back(form);
}

void ResponseKeyComponent::RemoveResponseKeyingUI(const VessikBaseUIForm& form) {
    const auto found = std::ranges::find(_responseKeyingUI, &form, &Ref<VessikBaseUIForm>::Get);
    if (found != _responseKeyingUI.end()) _responseKeyingUI.erase(found);
}

void ResponseKeyComponent::Update() {
    if (!Input::BackPressed()) return;
    std::erase_if(_responseKeyingUI, [](const auto& form) { return !form; });
    VessikBaseUIForm* form = Frontmost();
    if (form && !IsHidden(*form)) form->OnResponseEscKey();
}

VessikBaseUIForm* ResponseKeyComponent::Frontmost() const {
    VessikBaseUIForm* front = nullptr;
    for (const Ref<VessikBaseUIForm>& form : _responseKeyingUI)  // On a tie the later one is in front.
        if (!front || front->GetNode().EffectiveCanvas() <= form->GetNode().EffectiveCanvas()) front = form.Get();
    return front;
}

/// Covered as the forms' own groups see it (by one drawn in front, of its group or of a modal one behind which it
/// lies).
bool ResponseKeyComponent::IsHidden(const UIForm& form) {
    const UIComponent& ui = *GameEntry::UI;
    const Canvas canvas = form.GetNode().EffectiveCanvas();
    return std::ranges::any_of(ui.GetAllUIForms(), [&](const Ref<UIForm>& other) {
        const UIGroup& group = other->Group();
        return other.Get() != &form && other->IsOpen() && canvas < other->GetNode().EffectiveCanvas() &&
               (&group == &form.Group() || (ui.IsModal(group) && group.Depth() > form.Group().Depth()));
    });
}

}  // namespace keepsake
