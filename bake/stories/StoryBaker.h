#pragma once

#include "bake/core/BakePlan.h"

namespace keepsake::bake {

/// Bakes every picture of content/stories/scenes into the group "Group{id}": its still, and its opening clip (an id
/// that ends in 0) or its idle and finishing clips. The clips that can be saved to the gallery are copied into
/// "Group{id}DLBytes". Comes after the texts, which must hold the clips' subtitles.
void BakeStories(BakePlan& plan);

}  // namespace keepsake::bake
