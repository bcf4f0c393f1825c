/*
 * Hides the stars, then shows one for each finished stage, a short wait apart.
 */
#include "game/gaming/results/StageStars.h"

#include <algorithm>
#include <array>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

namespace {

constexpr float StarSeconds = 0.24f;
constexpr std::array Chimes{SoundID::Collect1, SoundID::Collect2, SoundID::Collect3};

}  // namespace

KEEPSAKE_SCRIPT(StageStars);

void StageStars::Bind(Binder& layout) {
    layout.Field("_stars", _stars);
}

void StageStars::Show(int finishedStages) {
    for (const auto& star : _stars) star->SetActive(false);
    // More stages than the layout has stars light them all and no more, which keeps `_stars[i]` in
    // range.
    StartRoutine(Land(std::min<int>(finishedStages, _stars.size())));
}

Routine StageStars::Land(int count) {
    for (int i = 0; i < count; ++i) {
        co_await Seconds(StarSeconds);
        _stars[i]->SetActive(true);
        // Only a full three chime, each star with its own sound; one or two land silently. The
        // test also keeps `i` within `Chimes`.
        if (count == std::ssize(Chimes)) SoundExtension::PlaySound(Chimes[i]);
    }
}

}  // namespace keepsake
