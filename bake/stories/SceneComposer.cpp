/*
 * Reads a picture element into a Scene, plane by plane, with its drawings already coloured for the
 * hour. Composer first gathers the lights into one untinted palette; LitFor copies it and adds the
 * tint for a distance. Scenery is split into what rests and what moves, PosedFigure supplies the
 * figure's layers and the place of her face, and effects become drifts in the planes they name.
 * The scene holds finished text and numbers, so it no longer needs the XML.
 */
#include "bake/stories/SceneComposer.h"

#include <cmath>
#include <stdexcept>

#include "bake/stories/PosedFigure.h"
#include "bake/stories/SceneMarkup.h"

namespace keepsake::bake {

namespace {

/// The share of the picture's width that shows behind the board on a tall phone.
constexpr double SafeWidthShare = 0.7;
// Brings the radius of the face, which comes from half its height, down to half its width.
constexpr double FaceWidthShare = 0.7;

class Composer {
public:
    Composer(const StoryArt& art, pugi::xml_node picture)
        : _art(art), _picture(picture), _light(Named(art.Staging(), "Light", picture.attribute("light").value())) {
        // The lights common to all hours come first, so that those of this hour can replace them.
        _daylight.AddLights(art.Staging().child("Palette"));
        _daylight.AddLights(_light.child("Palette"));
    }

    // Can be called once for a Composer, since it moves the scene out at the end.
    Scene Compose(const std::string& figure) {
        // The seed comes from the picture's id, so the same picture starts its random scatter from
        // the same seed at each baking.
        _scene.seed = _picture.attribute("id").as_int();
        _scene.rimLight = ParseColour(_light.attribute("rim").value());

        // The sky goes before the resting things of its plane and so lies behind them. It is
        // painted with the untinted palette, unlike the planes in front of it.
        const std::string sky = Use(_light.attribute("sky").value());
        AddScenery(Scene::Sky, sky + Resting("Sky"), _picture.child("Sky"), _daylight);
        AddScenery(Scene::Back, Resting("Back"), _picture.child("Back"), LitFor("back"));
        AddFigure(figure);
        const std::string veil = Use(_light.attribute("veil").value());
        // The veil covers what rests in front, but not what moves there, as that gets layers of
        // its own further forward.
        AddScenery(Scene::Front, Resting("Front") + veil, _picture.child("Front"), LitFor("near"));
        AddEffects();
        return std::move(_scene);
    }

private:
    Palette LitFor(const char* distance) const {
        // The copy keeps the lights, which the tint does not touch.
        Palette palette = _daylight;
        palette.SetTint(ParseColour(_light.attribute(distance).value()));
        return palette;
    }

    static bool Moves(pugi::xml_node element) { return element.attribute("data-pivot"); }

    std::string Resting(const char* tag) const {
        std::string markup;
        for (const pugi::xml_node element : _picture.child(tag).children())
            if (!Moves(element)) markup += MarkupOf(element);
        return markup;
    }

    // What rests is one layer; each thing that moves is a layer of its own in front of it.
    void AddScenery(Scene::Depth depth, const std::string& resting, pugi::xml_node scenery, const Palette& palette) {
        std::vector<Layer>& layers = _scene.planes.at(depth).layers;
        // Added even when nothing rests, so the first layer of a plane of scenery is the resting
        // one.
        layers.push_back({{_art.LayerDrawing(resting, palette)}, {}});
        for (const pugi::xml_node element : scenery.children()) {
            if (!Moves(element)) continue;
            // The beats are cut to a whole number, 1.5 to 1, so that the sway is back at rest when
            // the loop ends.
            const Sway sway{PointOf(element, "data-pivot"), NumberOf(element, "data-swing"),
                            PointOf(element, "data-bob"), static_cast<int>(NumberOf(element, "data-beats", 1))};
            layers.push_back({{_art.LayerDrawing(MarkupOf(element), palette)}, {sway}});
        }
    }

    void AddFigure(const std::string& name) {
        const PosedFigure figure(_art, name, _picture.child("Figure"), LitFor("near"));
        _scene.planes[Scene::Figure].layers = figure.Layers();
        _scene.face = figure.FaceCentre();
        _scene.faceRadius = figure.FaceRadius();
        // The limit is 300 * 0.7 = 210 from the middle. At a scale of 1 the radius is 116.6, of
        // which 81.6 counts, so the centre of the face may be about 128 to either side.
        const double reach = std::abs(_scene.face.x - PictureWidth / 2) + _scene.faceRadius * FaceWidthShare;
        if (reach > PictureWidth / 2 * SafeWidthShare) throw std::invalid_argument("the face is too near the edge");
    }

    void AddEffects() {
        for (const pugi::xml_node effect : _picture.children("Effect")) {
            const pugi::xml_node kind = Named(_art.Staging(), "Effect", effect.attribute("name").value());
            // `at` moves the area of the drift but not its travel or wander, so one effect can be
            // used at several places in a picture.
            for (const pugi::xml_node drift : kind.children("Drift"))
                _scene.planes.at(DepthOf(drift)).drifts.push_back(ReadDrift(drift, PointOf(effect, "at")));
        }
        // Looked up for every picture, so the staging has to define this effect even if no picture
        // names it.
        for (const pugi::xml_node drift : Named(_art.Staging(), "Effect", "celebration").children("Drift"))
            _scene.celebration.push_back(ReadDrift(drift, {}));
    }

    // The figure's plane is refused: a drift there would be painted into her own canvas and
    // receive the rim light with her.
    static Scene::Depth DepthOf(pugi::xml_node drift) {
        const std::string plane = drift.attribute("plane").as_string("Front");
        if (plane == "Sky") return Scene::Sky;
        if (plane == "Back") return Scene::Back;
        if (plane == "Front") return Scene::Front;
        throw std::invalid_argument("nothing drifts in the plane '" + plane + "'");
    }

    Drift ReadDrift(pugi::xml_node element, Point offset) const {
        const Point from = PointOf(element, "from");
        const Point to = PointOf(element, "to");
        // Sprites take the near light whatever plane they drift in.
        return {.drawing = _art.SpriteDrawing(InnerMarkup(element), LitFor("near")),
                .count = static_cast<int>(NumberOf(element, "count", 1)),
                .from = {from.x + offset.x, from.y + offset.y},
                .to = {to.x + offset.x, to.y + offset.y},
                .size = NumberOf(element, "size", 1),
                .travel = PointOf(element, "travel"),
                .wander = PointOf(element, "wander"),
                .spin = NumberOf(element, "spin"),
                .flaps = static_cast<int>(NumberOf(element, "flaps")),
                .lives = static_cast<int>(NumberOf(element, "lives", 1)),
                .fades = element.attribute("fades").as_bool(true)};
    }

    const StoryArt& _art;
    pugi::xml_node _picture;
    pugi::xml_node _light;
    Palette _daylight;
    Scene _scene;
};

}  // namespace

Scene ComposeScene(const StoryArt& art, const std::string& figure, pugi::xml_node picture) {
    return Composer(art, picture).Compose(figure);
}

}  // namespace keepsake::bake
