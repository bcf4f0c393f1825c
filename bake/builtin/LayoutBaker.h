#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Copies layouts/ into the package, each under its file's stem, and declares those names. Every sprite and text key
/// that a layout names must exist.
void BakeLayouts(BakePlan& plan);

}  // namespace keepsake::bake
