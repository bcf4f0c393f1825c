#pragma once

#include <vector>

#include "bake/sprites/Sprite.h"
#include "bake/sprites/SvgDefinitions.h"

namespace keepsake::bake {

/// The sprites of a sheet: an SVG file whose root holds <defs> and <sprite> elements (see docs/content.md).
/// `folder` is the first part of their names. Throws a BakeError at the first fault.
std::vector<Sprite> ReadSpriteSheet(const XmlSource& sheet, const std::string& folder, const SvgDefinitions& shared);

}  // namespace keepsake::bake
