#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Copies skeletons/ and particles/ into the package and declares their names. Every sprite they name must exist.
void BakeMotion(BakePlan& plan);

}  // namespace keepsake::bake
