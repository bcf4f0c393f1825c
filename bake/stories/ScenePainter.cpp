/*
 * Paints the frames of a scene. The constructor prepares cutouts and flocks once; Paint then
 * places them for a moment, from the sky forwards. AimCamera sets the view of a plane, and the
 * sways of a layer are added on top of it. The figure takes a way round through a canvas of her
 * own, where LightFigureRim reads her outline from the alpha before she is laid on the frame. The
 * painter points into the scene it was given, which must outlive it and keep its layers and drifts
 * in place.
 */
#include "bake/stories/ScenePainter.h"

#include <cmath>
#include <numbers>

namespace keepsake::bake {

namespace {

/// How much of the camera's movement each plane shows.
constexpr std::array<double, Scene::DepthCount> Parallax = {0.2, 0.5, 1, 1.4};

constexpr Point RimOffset{3, -2};
constexpr uint32_t RimStrength = 140;  // Of 255.

// Rest comes at 0 seconds and, for whole beats, again at the end of the loop. One beat reaches its
// full swing at 1 second and the opposite one at 3.
void ApplySway(cairo_t* context, const Sway& sway, double seconds) {
    const double swing = std::sin(2 * std::numbers::pi * sway.beats * seconds / LoopSeconds);
    cairo_translate(context, sway.pivot.x + sway.shift.x * swing, sway.pivot.y + sway.shift.y * swing);
    cairo_rotate(context, sway.degrees * swing * std::numbers::pi / 180);
    cairo_translate(context, -sway.pivot.x, -sway.pivot.y);
}

// Mixes a colour into a premultiplied pixel, by a share of 255, leaving its alpha as it is.
uint32_t Mixed(uint32_t pixel, uint32_t colour, uint32_t share) {
    // The colour is scaled by the alpha first, as a premultiplied channel may not exceed it. With
    // an alpha of 128, a full channel has a target of 128, and a share of 70 takes a black one to
    // 128 * 70 / 255 = 35.
    const uint32_t alpha = pixel >> 24;
    uint32_t mixed = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        const uint32_t target = ((colour >> shift) & 0xFF) * alpha / 0xFF;
        mixed |= (((pixel >> shift) & 0xFF) * (0xFF - share) + target * share) / 0xFF << shift;
    }
    return mixed;
}

}  // namespace

ScenePainter::ScenePainter(const Scene& scene, int width, int height, double longestZoom)
    : _scene(scene), _frame(width, height), _figure(width, height) {
    // Sharp enough for the longest zoom: a frame 1200 wide with a zoom of 1.5 needs 1200 / 600 *
    // 1.5 = 3 pixels a unit.
    const double pixelsPerUnit = width / PictureWidth * longestZoom;
    const Point corner{-PictureBleed, -PictureBleed};
    const Point size{PictureWidth + 2 * PictureBleed, PictureHeight + 2 * PictureBleed};
    // One generator serves all the flocks in turn, so the order in which they are built is part of
    // the result.
    std::mt19937 random(scene.seed);

    for (size_t depth = 0; depth < _planes.size(); ++depth) {
        for (const Layer& layer : scene.planes[depth].layers) {
            CutLayer& cut = _planes[depth].layers.emplace_back(CutLayer{{}, &layer.sways});
            for (const std::string& drawing : layer.drawings)
                cut.cutouts.emplace_back(drawing, corner, size, pixelsPerUnit);
        }
        for (const Drift& drift : scene.planes[depth].drifts)
            _planes[depth].flocks.emplace_back(drift, pixelsPerUnit, random);
    }
    for (const Drift& drift : scene.celebration) _celebration.emplace_back(drift, pixelsPerUnit, random);
}

const Canvas& ScenePainter::Paint(const Moment& moment) {
    // Nothing here clears the frame, so the sky has to cover what the last call left.
    cairo_t* context = _frame.Context();
    PaintPlane(context, Scene::Sky, moment);
    PaintPlane(context, Scene::Back, moment);
    PaintFigure(moment);
    PaintPlane(context, Scene::Front, moment);
    // Uses the camera that painting the front plane has left in the context, so it has to follow
    // that call.
    for (const Flock& flock : _celebration)
        flock.Paint(context, moment.seconds, moment.celebration, _scene.face, _scene.faceRadius);
    return _frame;
}

void ScenePainter::AimCamera(cairo_t* context, Scene::Depth depth, const Moment& moment) const {
    const double parallax = Parallax.at(depth);
    // A zoom of 1.5 becomes 1.1 for the sky, 1.25 for the back, 1.5 for the figure and 1.7 for the
    // front, where lerp goes beyond its end.
    const double zoom = std::lerp(1.0, moment.zoom, parallax);
    cairo_identity_matrix(context);
    cairo_scale(context, _frame.Width() / PictureWidth, _frame.Height() / PictureHeight);
    // Scaling happens about the face, so zooming alone leaves it where it is in the frame.
    cairo_translate(context, _scene.face.x + moment.pan.x * parallax, _scene.face.y + moment.pan.y * parallax);
    cairo_scale(context, zoom, zoom);
    cairo_translate(context, -_scene.face.x, -_scene.face.y);
}

void ScenePainter::PaintPlane(cairo_t* context, Scene::Depth depth, const Moment& moment) const {
    AimCamera(context, depth, moment);
    for (const auto& [cutouts, sways] : _planes.at(depth).layers) {
        cairo_save(context);
        for (const Sway& sway : *sways) ApplySway(context, sway, moment.seconds);
        // A layer with a single drawing shows it whatever the expression.
        cutouts.at(cutouts.size() > 1 ? static_cast<size_t>(moment.expression) : 0).Paste(context);
        cairo_restore(context);
    }
    // Only the front plane keeps clear of the face, since the figure is painted over the planes
    // behind her.
    for (const Flock& flock : _planes.at(depth).flocks)
        flock.Paint(context, moment.seconds, 1, _scene.face, depth == Scene::Front ? _scene.faceRadius : 0);
}

// The figure is put together apart, so that the rim light follows her outline and not that of each limb.
void ScenePainter::PaintFigure(const Moment& moment) {
    // Wipes out the figure of the last frame. The operator stays set in the context, so it must go
    // back to OVER before anything is drawn.
    cairo_set_operator(_figure.Context(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(_figure.Context());
    cairo_set_operator(_figure.Context(), CAIRO_OPERATOR_OVER);
    PaintPlane(_figure.Context(), Scene::Figure, moment);
    LightFigureRim();

    // The frame still has the camera of the back plane, while the figure's canvas is already in
    // pixels.
    cairo_identity_matrix(_frame.Context());
    cairo_set_source_surface(_frame.Context(), _figure.Surface(), 0, 0);
    cairo_paint(_frame.Context());
}

void ScenePainter::LightFigureRim() {
    const int width = _figure.Width();
    const int height = _figure.Height();
    // On a canvas of 1200 by 1600 the light is looked for 6 pixels to the right and 4 up.
    const auto right = static_cast<int>(std::lround(RimOffset.x * width / PictureWidth));
    const auto up = static_cast<int>(std::lround(-RimOffset.y * height / PictureHeight));

    // Cairo has to finish its drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(_figure.Surface());
    auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(_figure.Surface()));
    // Starts at `up`, and stops short of the right edge, so that the pixel towards the light is
    // inside the canvas. The index counts on 32-bit pixels in rows without padding.
    for (int y = up; y < height; ++y) {
        uint32_t* row = pixels + y * width;
        const uint32_t* towardsLight = row - up * width + right;
        for (int x = 0; x < width - right; ++x) {
            if (row[x] == 0) continue;
            // The row above may be lit already, but Mixed keeps the alpha, so the outline can be
            // read in place. A covered neighbour gives 0 and no rim, an empty one 255 and the full
            // strength of 140.
            const uint32_t exposure = 0xFF - (towardsLight[x] >> 24);
            if (exposure > 0) row[x] = Mixed(row[x], _scene.rimLight, exposure * RimStrength / 0xFF);
        }
    }
    cairo_surface_mark_dirty(_figure.Surface());
}

}  // namespace keepsake::bake
