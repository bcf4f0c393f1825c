#pragma once

#include "game/data/enums/ShellEnums.h"
#include "runtime/procedures/Procedure.h"

namespace keepsake {

/// A step of the start-up. They run once each, in this order: launch, splash, check version, update resource, preload,
/// init data, main. The events that one subscribes to are dropped when it is left.
class ProcedureBase : public Procedure {
protected:
    void OnLeave(bool isShutdown) override;

    static void Announce(UpdateResourceEventType step);
};

}  // namespace keepsake
