#pragma once

#include <string>
#include <vector>

#include "bake/core/Product.h"
#include "bake/sprites/Sprite.h"

namespace keepsake::bake {

/// One texture of the atlas, and where its sprites lie.
struct AtlasPage {
    struct Placement {
        const Sprite* sprite;
        int x;  ///< Of the padding's top left corner.
        int y;
    };

    /// Lays the sprites out on as few and as small pages as it can.
    static std::vector<AtlasPage> Pack(std::vector<const Sprite*> sprites);

    /// The page as a straight-alpha PNG. Each sprite is a job of its own.
    Product Png(const std::string& label) const;

    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

}  // namespace keepsake::bake
