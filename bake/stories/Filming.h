#pragma once

#include <string>

#include "bake/sound/Samples.h"
#include "bake/stories/Clip.h"

namespace keepsake::bake {

/// The scene at rest, as a JPEG file of 1248 x 1664.
std::string Photograph(const Scene& scene);

/// An MP4 file of 624 x 832, H.264 and AAC.
std::string Film(const Scene& scene, Clip clip, const Samples& sound);

}  // namespace keepsake::bake
