#pragma once

#include "bake/sound/Samples.h"
#include "bake/sound/Score.h"

namespace keepsake::bake {

/// For job keys: raise it whenever a change to an instrument, the room or the mix changes what a score sounds like.
inline constexpr int SynthesiserVersion = 1;

/// Plays a score; the same score always gives the same samples. A score with a length gives exactly that length,
/// joined seamlessly if it loops and faded out if it does not.
Samples Synthesise(const Score& score);

}  // namespace keepsake::bake
