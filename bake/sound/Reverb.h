#pragma once

#include "bake/sound/Samples.h"

namespace keepsake::bake {

/// Puts a sound in a small warm room, `share` being the echo's level against the sound's. Lengthens it by the echo.
void AddReverb(Samples& samples, float share);

}  // namespace keepsake::bake
