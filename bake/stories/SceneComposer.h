#pragma once

#include <string>

#include "bake/stories/Scene.h"
#include "bake/stories/StoryArt.h"

namespace keepsake::bake {

/// Builds the scene that a <Picture> element describes (see docs/stories.md), with the woman of that name in
/// it. Throws std::invalid_argument for anything unknown, and for a face that the match would crop away.
Scene ComposeScene(const StoryArt& art, const std::string& figure, pugi::xml_node picture);

}  // namespace keepsake::bake
