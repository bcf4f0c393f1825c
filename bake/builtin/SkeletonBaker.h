#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Copies skeletons/ into the package and declares their names. Each must be one that the engine accepts, and every
/// sprite it names must exist.
void BakeSkeletons(BakePlan& plan);

}  // namespace keepsake::bake
