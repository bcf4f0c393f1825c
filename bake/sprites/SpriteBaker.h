#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Turns the sheets in sprites/<Folder>/ into atlas pages and their index, and declares every sprite's name.
void BakeSprites(BakePlan& plan);

}  // namespace keepsake::bake
