#pragma once

#include <array>
#include <vector>

#include "bake/graphics/Canvas.h"
#include "bake/stories/Clip.h"
#include "bake/stories/Cutout.h"
#include "bake/stories/Flock.h"

namespace keepsake::bake {

/// Paints a scene at any moment. The drawings are rasterised once; a frame only moves and blends them.
class ScenePainter {
public:
    /// `scene` must outlive the painter. The layers are made sharp enough for moments of up to `longestZoom`.
    ScenePainter(const Scene& scene, int width, int height, double longestZoom);

    /// The frame is valid until the next call.
    const Canvas& Paint(const Moment& moment);

private:
    struct CutLayer {
        std::vector<Cutout> cutouts;
        const std::vector<Sway>* sways;
    };
    struct CutPlane {
        std::vector<CutLayer> layers;
        std::vector<Flock> flocks;
    };

    void AimCamera(cairo_t* context, Scene::Depth depth, const Moment& moment) const;
    void PaintPlane(cairo_t* context, Scene::Depth depth, const Moment& moment) const;
    void PaintFigure(const Moment& moment);
    void LightFigureRim();

    const Scene& _scene;
    Canvas _frame;
    Canvas _figure;
    std::array<CutPlane, Scene::DepthCount> _planes;
    std::vector<Flock> _celebration;
};

}  // namespace keepsake::bake
