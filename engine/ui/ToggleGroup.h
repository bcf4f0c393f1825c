#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Toggle;

/// Keeps at most one of the toggles below it on. Unless `allowNone` is set, that one goes off only when another comes
/// on.
class ToggleGroup final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Null when all are off.
    Toggle* ActiveToggle() const { return _active.Get(); }
    bool AllowsNone() const { return _allowNone; }
    void SetAllowsNone(bool allow) { _allowNone = allow; }

private:
    friend class Toggle;

    Ref<Toggle> _active;
    bool _allowNone = false;
};

}  // namespace keepsake
