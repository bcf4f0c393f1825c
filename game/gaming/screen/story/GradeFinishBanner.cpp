/*
 * Fades the banner in and then counts down, both in one tween sequence. The end of the sequence
 * and a tap lead to the same method, which hides the banner and calls the continuation given to
 * `Show`.
 */
#include "game/gaming/screen/story/GradeFinishBanner.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GradeFinishBanner);

namespace {

constexpr float FadeSeconds = 0.8f;
constexpr float CountdownSeconds = 3;

}  // namespace

void GradeFinishBanner::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_jinduround", _jinduround);
    layout.Field("_downtime", _downtime);
    layout.Action("OnGradeFinishNodeClick", &GradeFinishBanner::OnGradeFinishNodeClick);
}

void GradeFinishBanner::Show(Callback<> onContinue) {
    _onContinue = std::move(onContinue);
    // Set before the node becomes active, so that the ring and number left by an earlier countdown
    // don't appear.
    ShowCountdown(CountdownSeconds);
    GetNode().SetAlpha(0);
    GetNode().SetActive(true);

    const Callback<float> count(this, &GradeFinishBanner::ShowCountdown);
    _countdown = Tweens::MakeSequence(*this)
                     .Append(Tweens::Fade(GetNode(), 1, FadeSeconds))
                     .Append(Tweens::Value(CountdownSeconds, 0, CountdownSeconds, count).SetEase(Ease::Linear))
                     .OnComplete({this, &GradeFinishBanner::OnGradeFinishNodeClick});
}

void GradeFinishBanner::Hide() {
    _countdown.Kill();
    GetNode().SetActive(false);
}

void GradeFinishBanner::ShowCountdown(float secondsLeft) {
    // With 2.4 seconds left the ring is 0.8 full and the label says 3. Rounding up keeps 0 for the
    // very end.
    _jinduround->SetFillAmount(secondsLeft / CountdownSeconds);
    _downtime->SetText(std::to_string(CeilToInt(secondsLeft)));
}

void GradeFinishBanner::OnGradeFinishNodeClick() {
    // Comes first because it kills the sequence, whose end would otherwise call again after a tap.
    Hide();
    _onContinue.Take()();
}

}  // namespace keepsake
