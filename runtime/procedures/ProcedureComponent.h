#pragma once

#include <typeinfo>
#include <vector>

#include "runtime/core/Component.h"

namespace keepsake {

class Procedure;

/// The state machine that the game runs through. Its states are the procedures below its node, and the first of them is
/// the entrance. It starts in its first update, when every behaviour of the scene has had its `Start`.
///
///     <ProcedureComponent> <ProcedureLaunch/> <ProcedureMain/> </ProcedureComponent>
class ProcedureComponent : public Component {
public:
    /// Null before the start and after the shutdown.
    Procedure* CurrentProcedure() const { return _current.Get(); }

private:
    friend class Procedure;

    void Update() override;
    void OnShutdown() override;

    void Begin();
    void ChangeTo(const std::type_info& type);
    void Enter(Procedure& procedure);
    void Leave(bool isShutdown);

    std::vector<Ref<Procedure>> _procedures;
    Ref<Procedure> _current;
    bool _begun = false;
};

}  // namespace keepsake
