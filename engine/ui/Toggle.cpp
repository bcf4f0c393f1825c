/*
 * Switches a button's state and its marks, keeping to the rules of its group if it has one.
 * `Switch` settles with the group who is active, and `Become` then changes the toggle itself.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/ToggleGroup.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Toggle);

void Toggle::Bind(Binder& layout) {
    Button::Bind(layout);
    layout.OptionalField("_onMark", _onMark);
    layout.OptionalField("_offMark", _offMark);
    layout.Value("on", _on);
    layout.Event("change", [this](const std::string& name, Callback<> call) {
        SetActionName(name);
        Changed.Add(Callback<bool>::Unowned(std::move(call)));
    });
    layout.Finally([this] { Switch(_on, false); });
}

void Toggle::OnCreate() {
    Button::OnCreate();
    Switch(_on, false);
}

ToggleGroup* Toggle::Group() const {
    return _group ? _group.Get() : GetNode().FindInParents<ToggleGroup>();
}

void Toggle::SetGroup(ToggleGroup* group) {
    _group = group;
    // A toggle that is on takes over the new group at once, silently putting off the one active
    // there.
    Switch(_on, false);
}

void Toggle::Switch(bool on, bool notify) {
    ToggleGroup* group = Group();
    if (group && !on && group->_active == this) {
        // The active toggle stays on, so clicking it again has no effect.
        if (!group->AllowsNone()) return;
        group->_active = nullptr;
    }
    if (group && on && group->_active != this) {
        // The group names the new toggle before the old one's handler runs, so a handler that
        // switches on a third is noticed below.
        const Ref<Toggle> previous = std::exchange(group->_active, Ref<Toggle>(this));
        if (previous) previous->Become(false, notify);
        if (group->_active != this) return;  // Its handler chose yet another.
    }
    Become(on, notify);
}

void Toggle::Become(bool on, bool notify) {
    const bool changed = std::exchange(_on, on) != on;
    if (_onMark) _onMark->SetActive(on);
    if (_offMark) _offMark->SetActive(!on);
    if (changed && notify) Changed.EmitGuarded(on);
}

}  // namespace keepsake
