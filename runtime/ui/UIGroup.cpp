/*
 * Keeps a group's open forms in a vector from back to front and tells each its depth, cover and
 * pause state. Changes to the stack raise a version number, by which a refresh notices that a hook
 * has altered the stack and starts over.
 */
#include "runtime/ui/UIGroup.h"

#include "engine/scene/Node.h"

namespace keepsake {

const std::string& UIGroup::Name() const {
    return GetNode().Name();
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    for (auto form = _forms.rbegin(); form != _forms.rend(); ++form)
        if (*form && (*form)->AssetName() == assetName) return form->Get();
    return nullptr;
}

void UIGroup::PutInFront(UIForm& form) {
    Remove(form);
    _forms.emplace_back(form);
    form.GetNode().SetAsLastSibling();
    form.SetDepthInGroup(static_cast<int>(_forms.size()));
}

void UIGroup::Remove(UIForm& form) {
    // Drops references that have become null as well, and the version rises even if nothing was
    // removed.
    std::erase_if(_forms, [&](const Ref<UIForm>& held) { return !held || held == &form; });
    ++_version;
}

void UIGroup::Refresh(bool behindModal) {
    _behindModal = behindModal;
    // A hook may close forms, and what was worked out before it then no longer holds.
    while (!TryRefresh()) {
    }
}

bool UIGroup::TryRefresh() {
    const uint64_t version = _version;
    const int count = static_cast<int>(_forms.size());
    bool paused = false;
    for (int depth = count; depth > 0; --depth) {
        UIForm* form = _forms[depth - 1].Get();
        if (!form) continue;
        form->SetDepthInGroup(depth);
        // A form resumes before it is revealed, and is covered before it is paused.
        if (version == _version && !paused) form->SetPaused(false);
        if (version == _version) form->SetCovered(depth < count || _behindModal);
        if (version == _version && paused) form->SetPaused(true);
        // The stack may now be shorter than count, so the next index must not be used.
        if (version != _version) return false;
        paused = paused || form->PausesCoveredForms();
    }
    return true;
}

}  // namespace keepsake
