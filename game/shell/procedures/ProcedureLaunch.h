#pragma once

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// The entrance: settles the language, the sound and who the player is, and starts the phone side. When the saved game
/// could not be read it first waits for the player to have read so.
class ProcedureLaunch : public ProcedureBase {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void Launch();

    bool _isLaunched = false;
};

}  // namespace keepsake
