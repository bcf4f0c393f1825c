#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/UIForm.h"

namespace keepsake {

/// One layer of the interface: a stack of open forms, in which each covers those behind it. Groups of greater depth lie
/// in front. A form pauses only forms of its own group, and covers those of other groups only if its group is modal.
class UIGroup final : public Behaviour {
public:
    explicit UIGroup(int depth) : _depth(depth) {}

    const std::string& Name() const;
    int Depth() const { return _depth; }

    /// Back to front.
    const std::vector<Ref<UIForm>>& Forms() const { return _forms; }
    /// The frontmost open form of that template; null when there is none.
    UIForm* GetUIForm(std::string_view assetName) const;
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }

private:
    friend class UIComponent;

    void PutInFront(UIForm& form);
    void Remove(UIForm& form);
    /// Tells each form what has changed for it: its depth, and whether it is covered or paused.
    void Refresh(bool behindModal);
    bool TryRefresh();

    int _depth;
    std::vector<Ref<UIForm>> _forms;
    bool _behindModal = false;
    uint64_t _version = 0;
};

}  // namespace keepsake
