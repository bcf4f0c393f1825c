/*
 * Drops a step's event subscriptions when it is left and fires the progress events; a step that
 * overrides `OnLeave` must call this one too.
 */
#include "game/shell/procedures/ProcedureBase.h"

#include "game/data/events/ShellEvents.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

void ProcedureBase::OnLeave(bool /*isShutdown*/) {
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void ProcedureBase::Announce(UpdateResourceEventType step) {
    GameEntry::Event->Fire(UpdateResourceEventArgs{.EventType = step});
}

}  // namespace keepsake
