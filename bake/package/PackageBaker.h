#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Packs the plan's resource groups, and lays them out in package/ and host/ with the version list, the version file,
/// the build info and the time file. Runs after every baker that adds assets.
void BakePackage(BakePlan& plan);

}  // namespace keepsake::bake
