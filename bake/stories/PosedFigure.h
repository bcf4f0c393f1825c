#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "bake/stories/Scene.h"
#include "bake/stories/StoryArt.h"

namespace keepsake::bake {

/// One of the women, dressed and posed as a <Figure> element says (see docs/stories.md), cut into the layers
/// that let her breathe, nod and move her forearms. What the rig does not know throws std::invalid_argument.
class PosedFigure {
public:
    /// `light` is the palette of the hour, to which her own colours are added.
    PosedFigure(const StoryArt& art, std::string name, pugi::xml_node pose, Palette light);

    /// From back to front.
    std::vector<Layer> Layers() const;

    Point FaceCentre() const;
    double FaceRadius() const;

private:
    /// An arm in the coordinates of the right one; `frame` mirrors the left.
    struct Arm {
        cairo_matrix_t frame;
        pugi::xml_node gesture;
        pugi::xml_node prop;
        Point elbow;
        Point wrist;
    };

    Arm ReadArm(const char* attribute, const char* propTag, double side) const;
    std::string Garment(const char* part) const;
    std::string Sleeve(const char* part) const;
    std::string UpperArm(const Arm& arm) const;
    std::string Head(const std::string& face, bool blinking) const;

    Layer HeadLayer() const;
    Layer ForearmLayer(const Arm& arm) const;
    Layer MakeLayer(const std::string& markup, std::vector<Sway> sways) const;
    Sway Breath() const;
    Sway Nod() const;

    const StoryArt& _art;
    std::string _name;
    pugi::xml_node _pose;
    pugi::xml_node _outfit;
    Palette _palette;
    double _scale;

    // From each part's own coordinates to the picture's.
    cairo_matrix_t _hips;
    cairo_matrix_t _chest;
    cairo_matrix_t _head;
};

}  // namespace keepsake::bake
