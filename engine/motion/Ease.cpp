#include "engine/motion/Ease.h"

#include "engine/core/Math.h"

namespace keepsake {
namespace {

float BounceIn(float t) {
    // Parabolic arcs, each half as long and a quarter as high as the one after it.
    constexpr float Steepness = 7.5625f;
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float floor) {
        return Steepness * std::pow((x - middle) / 2.75f, 2.0f) + floor;
    };
    return 1 - (x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f));
}

/// The easing-in curve of a family, named by its first member.
float EasedIn(Ease family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InBounce: return BounceIn(t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;

    // After Linear the members come in threes: in, out, in-out.
    const int direction = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - direction);
    if (direction == 0) return EasedIn(family, t);
    if (direction == 1) return 1 - EasedIn(family, 1 - t);
    return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}

}  // namespace keepsake
