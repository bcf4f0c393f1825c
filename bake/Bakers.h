#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Runs every baker over the plan's content folder. Faults in the content are left in the plan's errors.
void RunBakers(BakePlan& plan);

}  // namespace keepsake::bake
