#pragma once

#include <string>

#include "bake/core/BakePlan.h"
#include "bake/core/XmlSource.h"
#include "bake/sprites/SvgDefinitions.h"
#include "bake/stories/Palette.h"

namespace keepsake::bake {

/// All that the story pictures share: the drawings of content/stories, the figures' rig, the lights and the effects.
class StoryArt {
public:
    explicit StoryArt(const BakePlan& plan);

    pugi::xml_node Rig() const { return _rig.Root(); }
    pugi::xml_node Staging() const { return _staging.Root(); }

    // Each makes an SVG document that holds only the definitions it uses, so that redrawing a prop rebakes only the
    // pictures that show it. They throw std::invalid_argument for an unknown id or palette name.

    /// Covers the picture and its bleed.
    std::string LayerDrawing(const std::string& markup, const Palette& palette) const;
    /// Covers the square of a drift's sprite.
    std::string SpriteDrawing(const std::string& markup, const Palette& palette) const;

private:
    std::string Drawing(const std::string& viewBox, const std::string& markup, const Palette& palette) const;

    XmlSource _rig;
    XmlSource _staging;
    SvgDefinitions _definitions;
};

}  // namespace keepsake::bake
