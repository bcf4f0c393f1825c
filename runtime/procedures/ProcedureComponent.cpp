/*
 * Runs one procedure at a time. The first update gathers and initialises the procedures and enters
 * the first of them; later updates drive the current one. A change leaves the old procedure before
 * it enters the new one.
 */
#include "runtime/procedures/ProcedureComponent.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "runtime/procedures/Procedure.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ProcedureComponent);

void ProcedureComponent::Update() {
    if (!std::exchange(_begun, true))
        Begin();
    else if (_current)
        _current->OnUpdate();
}

void ProcedureComponent::OnShutdown() {
    // Keeps an update that follows an early shutdown from running `Begin`.
    _begun = true;
    Leave(true);
}

void ProcedureComponent::Begin() {
    for (Procedure* procedure : GetNode().FindAllInChildren<Procedure>()) {
        _procedures.emplace_back(procedure);
        procedure->_owner = this;
        Guarded([&] { procedure->OnInit(); });
    }
    if (!_procedures.empty()) Enter(*_procedures.front());
}

void ProcedureComponent::ChangeTo(const std::type_info& type) {
    for (const Ref<Procedure>& candidate : _procedures) {
        Procedure& next = *candidate;
        if (typeid(next) != type) continue;
        Leave(false);
        return Enter(next);
    }
    throw std::logic_error(Format("The scene has no procedure of type {0}.", type.name()));
}

void ProcedureComponent::Enter(Procedure& procedure) {
    // Set before `OnEnter`, which may itself call `ChangeState` and must find this procedure
    // current.
    _current = procedure;
    procedure.OnEnter();
}

void ProcedureComponent::Leave(bool isShutdown) {
    // Cleared before `OnLeave` runs, so a `ChangeState` made in there does nothing.
    if (const auto left = std::exchange(_current, nullptr)) Guarded([&] { left->OnLeave(isShutdown); });
}

}  // namespace keepsake
