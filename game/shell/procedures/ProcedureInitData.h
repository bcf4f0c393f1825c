#pragma once

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// Has every component read its saved state. With no network it says so, and goes on when the player has answered.
class ProcedureInitData : public ProcedureBase {
private:
    void OnEnter() override;
    void EnterMain();
};

}  // namespace keepsake
