/*
 * Scatters copies of one drawing over an area and moves them along looping paths. All randomness
 * is spent in the constructor; Paint derives position, opacity and shape from the time alone, so
 * the same time gives the same picture.
 */
#include "bake/stories/Flock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keepsake::bake {

namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double SmallestShare = 0.6;
constexpr double FadeShareOfLife = 0.22;
constexpr double FlattestFlap = 0.35;
constexpr double ClearEdge = 30;

// The standard distributions differ between libraries; the engine's own numbers do not.
double Share(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max();
}

}  // namespace

// The drawing is centred on 0, 0, so that members turn and shrink about their middle. It is
// rasterised for the full `drift.size`, and members are 0.6 to 1 times that, so they are scaled
// down rather than up.
Flock::Flock(const Drift& drift, double pixelsPerUnit, std::mt19937& random)
    : _drift(drift),
      _sprite(drift.drawing, {-DriftSpriteSize / 2, -DriftSpriteSize / 2}, {DriftSpriteSize, DriftSpriteSize},
              pixelsPerUnit * drift.size) {
    for (int i = 0; i < drift.count; ++i) {
        // One to a column, so that a few members never bunch up.
        const double across = (i + Share(random)) / drift.count;
        // Elements in braces are evaluated left to right, which fixes the order of the random
        // draws. Reordering them would change this flock and whatever draws from `random`
        // afterwards.
        _members.push_back(
            {{std::lerp(drift.from.x, drift.to.x, across), std::lerp(drift.from.y, drift.to.y, Share(random))},
             drift.size * std::lerp(SmallestShare, 1.0, Share(random)),
             Share(random),
             Turn * Share(random)});
    }
}

void Flock::Paint(cairo_t* context, double seconds, double opacity, Point keepClear, double clearRadius) const {
    for (const Member& member : _members) {
        // The share of its life that a member has behind it, wrapping at 1: an initial 0.7 with 2
        // lives per loop is at 0.2 after a quarter of the loop. With a whole number of lives the
        // loop ends as it began.
        const double age = std::fmod(member.age + seconds * _drift.lives / LoopSeconds, 1.0);
        const double wander = Turn * age + member.phase;
        // A member passes its middle at half its life. Wander makes one full turn per life and
        // joins up by itself, but travel jumps back by its whole length when the age wraps.
        const Point at{member.middle.x + _drift.travel.x * (age - 0.5) + _drift.wander.x * std::sin(wander),
                       member.middle.y + _drift.travel.y * (age - 0.5) + _drift.wander.y * std::cos(wander)};

        // Reaches 0 at both ends of a life, which hides that jump. At age 0.11 it is 0.5; values
        // above 1 are cut off below.
        const double fade = _drift.fades ? std::min(age, 1 - age) / FadeShareOfLife : 1;
        const double fromFace = std::hypot(at.x - keepClear.x, at.y - keepClear.y) - clearRadius;
        // Fades across a band 30 units wide on the circle's edge: 0 from 15 units inside, 0.5 on
        // the edge, 1 from 15 outside. A radius of 0 turns this off.
        const double clearance = clearRadius > 0 ? fromFace / ClearEdge + 0.5 : 1;
        const double alpha = opacity * std::min({fade, clearance, 1.0});
        if (alpha <= 0) continue;

        // Runs between 1, full height, and 0, flattened to 0.35. With no flaps the cosine stays 1
        // and the drawing keeps its shape.
        const double flap = 0.5 + 0.5 * std::cos(Turn * age * _drift.flaps);
        cairo_save(context);
        cairo_translate(context, at.x, at.y);
        if (_drift.spin != 0) cairo_rotate(context, member.phase + Turn * _drift.spin * age);
        cairo_scale(context, member.size, member.size * std::lerp(FlattestFlap, 1.0, flap));
        _sprite.Paste(context, alpha);
        cairo_restore(context);
    }
}

}  // namespace keepsake::bake
