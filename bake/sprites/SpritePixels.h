#pragma once

#include "bake/core/Product.h"
#include "bake/sprites/Sprite.h"

namespace keepsake::bake {

/// The sprite with its padding, as straight-alpha RGBA rows. Clear pixels beside the drawing take its colour, so that
/// filtering leaves no dark fringe.
Product SpritePixels(const Sprite& sprite);

}  // namespace keepsake::bake
