#pragma once

#include "bake/sound/Samples.h"
#include "bake/sound/Score.h"

namespace keepsake::bake {

/// Plays a score; the same score always gives the same samples. A score with a length gives exactly that length,
/// joined seamlessly if it loops and faded out if it does not.
Samples Synthesise(const Score& score);

}  // namespace keepsake::bake
