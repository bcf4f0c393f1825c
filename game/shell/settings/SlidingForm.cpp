/*
 * Moves the panel in on opening and out before closing. One tween handle serves both directions,
 * so the old slide is killed before the way out begins.
 */
#include "game/shell/settings/SlidingForm.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace keepsake {

namespace {

constexpr float SlideSeconds = 0.7f;

}  // namespace

void SlidingForm::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_panel", _panel);
    layout.Action("OnCloseClick", &SlidingForm::SlideOut);
}

void SlidingForm::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _isSlidingOut = false;
    // On a form 1080 wide the panel travels from x 1080 to 0, keeping its y.
    _panel->SetPosition({GetNode().Size().x, _panel->Position().y});
    _slide = SlideTo(0).SetUnscaled();
}

void SlidingForm::OnClose(bool isShutdown, const std::any& userData) {
    // Keeps a slide from running on after the form has closed.
    _slide.Kill();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void SlidingForm::SlideOut() {
    // Further presses are ignored until OnOpen resets the flag.
    if (std::exchange(_isSlidingOut, true)) return;
    _slide.Kill();
    _slide = SlideTo(GetNode().Size().x).SetUnscaled().OnComplete({this, [this] { Close(); }});
}

Tween SlidingForm::SlideTo(float x) const {
    return Tweens::MoveX(*_panel, x, SlideSeconds).SetEase(Ease::OutCubic);
}

}  // namespace keepsake
