#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Closes the picture on its node like an iris, and opens it again, to hide the cut from one video to another.
class PictureTransition final : public Behaviour {
public:
    PictureTransition();

    // Each ends when the iris has got there, or another has taken its place.
    Routine Close();
    Routine Open();
    /// Fully open, at once.
    void Reset();

private:
    Routine PlayEffectTransition(float from, float to, float seconds);
    /// 0 is open and 1 closed.
    void SetProgress(float progress);

    MaterialPtr _material;
    Tween _running;
};

}  // namespace keepsake
