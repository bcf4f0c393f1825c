#pragma once

#include "runtime/core/Component.h"

namespace keepsake {

/// The switch of the in-game debug window. A debug build turns it on, and others ask it whether this is one.
class DebuggerComponent : public Component {
public:
    void Bind(Binder& layout) override;

    bool ActiveWindow() const { return _activeWindow; }
    void SetActiveWindow(bool active) { _activeWindow = active; }

private:
    bool _activeWindow = false;
};

}  // namespace keepsake
