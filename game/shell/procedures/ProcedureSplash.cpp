/*
 * Only chooses the next procedure, at its first update: ProcedurePreload directly in editor
 * resource mode, and ProcedureCheckVersion otherwise.
 */
#include "game/shell/procedures/ProcedureSplash.h"

#include "engine/scene/Scripts.h"
#include "game/shell/GameEntry.h"
#include "game/shell/procedures/ProcedureCheckVersion.h"
#include "game/shell/procedures/ProcedurePreload.h"
#include "runtime/core/BaseComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ProcedureSplash);

void ProcedureSplash::OnUpdate() {
    if (GameEntry::Base->EditorResourceMode())
        ChangeState<ProcedurePreload>();
    else
        ChangeState<ProcedureCheckVersion>();
}

}  // namespace keepsake
