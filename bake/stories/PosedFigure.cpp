/*
 * Turns a pose into layers of SVG. The constructor looks up the figure and her outfit, completes
 * the palette and chains the matrices: hips and chest hang from the same upright frame, the head
 * from the chest. Layers then writes the parts in their own coordinates, wraps them in their
 * matrices with Within and has MakeLayer colour them. Sways are applied outside these drawings, in
 * picture coordinates, so their pivots go through Mapped first. Parts that share Breath stay
 * joined while they move.
 */
#include "bake/stories/PosedFigure.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/stories/SceneMarkup.h"

namespace keepsake::bake {

namespace {

// The skeleton that the drawings in content/stories/figures are made for, from the base of the neck.
constexpr Point Waist{0, 280};
constexpr Point Shoulder{88, 57};
constexpr Point Nape{0, -44};
constexpr Point HeadCentre{-4, -128};
constexpr double HeadScale = 1.06;
constexpr double FaceHalfHeight = 110;
constexpr double UpperArmLength = 175;
constexpr double ForearmLength = 150;
constexpr double WristToGrip = 48;

/// The hips tilt against the lean of the chest by this share, as they do when the weight is on one leg.
constexpr double HipCounterLean = 0.5;
constexpr double BreathDegrees = 0.7;
constexpr double BreathRise = 2;
constexpr double NodDegrees = -2.2;

constexpr double Degree = std::numbers::pi / 180;

// Cairo applies the step added last to a point first, so these calls work from the bottom up: the
// pivot goes to the origin, the point is turned, the pivot goes back, and then `frame` applies.
// The pivot itself lands where `frame` alone would put it, which keeps neighbouring parts joined
// there.
cairo_matrix_t TurnedAbout(cairo_matrix_t frame, Point pivot, double degrees) {
    cairo_matrix_translate(&frame, pivot.x, pivot.y);
    cairo_matrix_rotate(&frame, degrees * Degree);
    cairo_matrix_translate(&frame, -pivot.x, -pivot.y);
    return frame;
}

Point Mapped(const cairo_matrix_t& frame, Point point) {
    cairo_matrix_transform_point(&frame, &point.x, &point.y);
    return point;
}

std::string Within(const cairo_matrix_t& frame, const std::string& markup) {
    return Transformed(fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", frame.xx, frame.yx, frame.xy,
                                   frame.yy, frame.x0, frame.y0),
                       markup);
}

std::string At(Point point, const std::string& markup) {
    return Transformed(fmt::format("translate({:.2f} {:.2f})", point.x, point.y), markup);
}

// Lays a limb that is drawn along the x axis between two joints. A shorter reach reads as foreshortening.
std::string Limb(Point from, Point to, double drawnLength, const std::string& markup) {
    // From (88, 57) to (88, 197) the reach is 140 straight down, so an upper arm drawn 175 long is
    // turned by 90 degrees and scaled by 140 / 175 = 0.8 along its length. Its thickness stays.
    const Point reach{to.x - from.x, to.y - from.y};
    return At(from, Transformed(fmt::format("rotate({:.2f}) scale({:.3f} 1)", std::atan2(reach.y, reach.x) / Degree,
                                            std::hypot(reach.x, reach.y) / drawnLength),
                                markup));
}

}  // namespace

PosedFigure::PosedFigure(const StoryArt& art, std::string name, pugi::xml_node pose, Palette light)
    : _art(art), _name(std::move(name)), _pose(pose), _palette(std::move(light)), _scale(NumberOf(pose, "scale", 1)) {
    const pugi::xml_node figure = Named(art.Rig(), "Figure", _name);
    _outfit = Named(figure, "Outfit", pose.attribute("outfit").value());
    // The figure comes before the outfit, so that a colour of the outfit replaces one of hers with
    // the same name.
    _palette.AddPaints(figure.child("Palette"));
    _palette.AddPaints(_outfit.child("Palette"));
    const Point gaze = PointOf(pose, "gaze");
    _palette.Set("gaze", fmt::format("{} {}", gaze.x, gaze.y));

    const Point at = PointOf(pose, "at");
    const double lean = NumberOf(pose, "lean");
    cairo_matrix_t upright;
    // A negative scale along x mirrors her about the vertical line through `at`. Lean and tilt are
    // added inside this frame and so are mirrored with her.
    cairo_matrix_init(&upright, pose.attribute("flip").as_bool() ? -_scale : _scale, 0, 0, _scale, at.x, at.y);
    // A lean of 10 turns the chest by 10 degrees and the hips by -5, both about the same point, so
    // that they still meet at the waist.
    _hips = TurnedAbout(upright, Waist, -lean * HipCounterLean);
    _chest = TurnedAbout(upright, Waist, lean);
    _head = TurnedAbout(_chest, Nape, NumberOf(pose, "tilt"));
    // Puts the origin of the head's coordinates at the middle of the face, which FaceCentre relies
    // on when it maps the zero point.
    cairo_matrix_translate(&_head, HeadCentre.x, HeadCentre.y);
    cairo_matrix_scale(&_head, HeadScale, HeadScale);
}

std::vector<Layer> PosedFigure::Layers() const {
    const Arm left = ReadArm("left", "Left", -1);
    const Arm right = ReadArm("right", "Right", 1);
    const std::string chest = Within(_chest, Use("neck") + Garment("upper"));

    std::vector<Layer> layers;
    layers.push_back(MakeLayer(Within(_head, Use(_name + "-hair-back")), {Breath(), Nod()}));
    layers.push_back(MakeLayer(Within(_hips, Garment("lower")), {}));
    // The upper arms come first in the markup, so that the neck and the garment cover their ends
    // at the shoulders.
    layers.push_back(MakeLayer(UpperArm(left) + UpperArm(right) + chest, {Breath()}));
    layers.push_back(HeadLayer());
    // The desk is placed in picture coordinates and does not sway. It covers the body and the
    // head, but what she holds and her forearms lie in front of it.
    if (const pugi::xml_node desk = _pose.child("Desk")) layers.push_back(MakeLayer(InnerMarkup(desk), {}));
    if (const pugi::xml_node held = _pose.child("Held"))
        layers.push_back(MakeLayer(Within(_chest, InnerMarkup(held)), {Breath()}));
    layers.push_back(ForearmLayer(left));
    layers.push_back(ForearmLayer(right));
    return layers;
}

Point PosedFigure::FaceCentre() const {
    return Mapped(_head, {});
}

double PosedFigure::FaceRadius() const {
    return FaceHalfHeight * HeadScale * _scale;
}

PosedFigure::Arm PosedFigure::ReadArm(const char* attribute, const char* propTag, double side) const {
    const pugi::xml_node gesture = Named(_art.Rig(), "Arm", _pose.attribute(attribute).value());
    Arm arm{_chest, gesture, _pose.child(propTag), PointOf(gesture, "elbow"), PointOf(gesture, "wrist")};
    // The scale applies inside the chest's frame, so the arm still follows the lean, and one
    // gesture can serve either side.
    cairo_matrix_scale(&arm.frame, side, 1);
    return arm;
}

std::string PosedFigure::Garment(const char* part) const {
    return Use(fmt::format("garment-{}-{}", _outfit.attribute("garment").value(), part));
}

std::string PosedFigure::Sleeve(const char* part) const {
    return Use(fmt::format("sleeve-{}-{}", _outfit.attribute("sleeve").value(), part));
}

std::string PosedFigure::UpperArm(const Arm& arm) const {
    return Within(arm.frame, Limb(Shoulder, arm.elbow, UpperArmLength, Sleeve("upper")));
}

std::string PosedFigure::Head(const std::string& face, bool blinking) const {
    const pugi::xml_node features = Named(_art.Rig(), "Face", face);
    const auto feature = [features](const char* kind, const char* attribute) {
        return Use(fmt::format("{}-{}", kind, features.attribute(attribute).value()));
    };
    // Glad eyes stay as they are in the blinking drawing, which then looks like the posed one.
    const bool canBlink = std::string_view(features.attribute("eyes").value()) != "glad";
    const std::string eyes = blinking && canBlink ? Use("eyes-shut") : feature("eyes", "eyes");
    const std::string hat = _pose.attribute("hat").as_string(_outfit.attribute("hat").value());

    // Sliding the features over the face turns the head a little.
    const std::string turned = At(PointOf(_pose, "turn"), Use("nose") + feature("mouth", "mouth") + eyes +
                                                              feature("brows", "brows") + Use(_name + "-marks"));
    return Within(_head,
                  Use("face") + turned + Use(_name + "-hair") + Use("hat-" + hat) + InnerMarkup(_pose.child("Head")));
}

Layer PosedFigure::HeadLayer() const {
    const std::string face = _pose.attribute("face").value();
    // The drawings go in the order of Expression, because ScenePainter takes its value as the
    // index. `then` does not fall back on `face`: it has to name a face of the rig itself.
    Layer layer = MakeLayer(Head(face, false), {Breath(), Nod()});
    layer.drawings.push_back(_art.LayerDrawing(Head(face, true), _palette));
    layer.drawings.push_back(_art.LayerDrawing(Head(_pose.attribute("then").value(), false), _palette));
    return layer;
}

Layer PosedFigure::ForearmLayer(const Arm& arm) const {
    const double angle = NumberOf(arm.gesture, "angle");
    // The grip lies beyond the wrist in the direction of the hand: at an angle of 0 it is 48
    // further along x, at 90 it is 48 below. The prop is moved there but not turned with the hand.
    const Point grip{arm.wrist.x + WristToGrip * std::cos(angle * Degree),
                     arm.wrist.y + WristToGrip * std::sin(angle * Degree)};
    const std::string handShape = _pose.attribute("hands").as_string(arm.gesture.attribute("hand").value());
    const std::string hand =
        Transformed(fmt::format("rotate({}) scale(1 {})", angle, arm.gesture.attribute("mirror").as_bool() ? -1 : 1),
                    Use("hand-" + handShape));
    // The hand comes last, so that it closes over the prop.
    const std::string markup = At(arm.elbow, Sleeve("elbow")) +
                               Limb(arm.elbow, arm.wrist, ForearmLength, Sleeve("fore")) +
                               At(grip, InnerMarkup(arm.prop)) + At(arm.wrist, hand);

    // The sway turns the finished drawing, outside the mirroring, so its direction has to be
    // reversed for a mirrored arm, whose frame.xx is negative. A swing of 4 becomes -4 for the
    // left arm, and 4 again if she is flipped as well. The sign written in the gesture does not
    // count.
    const Sway swing{Mapped(arm.frame, arm.elbow),
                     std::copysign(NumberOf(arm.gesture, "swing"), arm.frame.xx),
                     {},
                     static_cast<int>(NumberOf(arm.gesture, "beats", 1))};
    return MakeLayer(Within(arm.frame, markup), {Breath(), swing});
}

Layer PosedFigure::MakeLayer(const std::string& markup, std::vector<Sway> sways) const {
    return {{_art.LayerDrawing(markup, _palette)}, std::move(sways)};
}

Sway PosedFigure::Breath() const {
    // The rise is negative because y grows downwards, and scaled because a shift is in picture
    // units, not in hers.
    return {Mapped(_chest, Waist), BreathDegrees, {0, -BreathRise * _scale}};
}

Sway PosedFigure::Nod() const {
    return {Mapped(_chest, Nape), NodDegrees, {}};
}

}  // namespace keepsake::bake
