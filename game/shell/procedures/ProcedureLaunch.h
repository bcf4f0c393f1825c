#pragma once

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// The entrance: settles the language, the sound and who the player is, and starts the phone side.
class ProcedureLaunch : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace keepsake
