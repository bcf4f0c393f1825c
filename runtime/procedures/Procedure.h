#pragma once

#include "engine/scene/Behaviour.h"
#include "runtime/procedures/ProcedureComponent.h"

namespace keepsake {

/// One stage in the life of the game, such as checking the version or preloading: a state of `ProcedureComponent`, and
/// placed below it in the start scene.
class Procedure : public Behaviour {
public:
    bool IsCurrent() const { return _owner && _owner->CurrentProcedure() == this; }

protected:
    /// Once for every procedure, before the first is entered.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    /// Every frame while it is the current one.
    virtual void OnUpdate() {}
    virtual void OnLeave(bool /*isShutdown*/) {}

    /// Leaves this procedure and enters `Next` before it returns, also from inside `OnEnter`. It does nothing once this
    /// one has been left, so a late callback cannot turn the game back. Throws when the scene has no such procedure.
    template <class Next>
    void ChangeState() {
        if (IsCurrent()) _owner->ChangeTo(typeid(Next));
    }

private:
    friend class ProcedureComponent;

    Ref<ProcedureComponent> _owner;
};

}  // namespace keepsake
