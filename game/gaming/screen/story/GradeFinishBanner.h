#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;

/// Announces a won grade, and counts down to its story video. A tap ends the wait.
class GradeFinishBanner final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// `onContinue` is called once, when the banner has gone.
    void Show(Callback<> onContinue);
    /// With no call.
    void Hide();

private:
    void ShowCountdown(float secondsLeft);
    void OnGradeFinishNodeClick();

    Ref<Image> _jinduround;
    Ref<Label> _downtime;
    Callback<> _onContinue;
    Tween _countdown;
};

}  // namespace keepsake
