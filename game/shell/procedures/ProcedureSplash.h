#pragma once

#include "game/shell/procedures/ProcedureBase.h"

namespace keepsake {

/// Skips the version check and the update when the resources are read unpacked.
class ProcedureSplash : public ProcedureBase {
private:
    void OnUpdate() override;
};

}  // namespace keepsake
