#pragma once

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// The rest of the run. It sends a new player straight into the first level, and everybody else home.
class ProcedureMain : public ProcedureBase {
private:
    void OnEnter() override;
};

}  // namespace keepsake
