/*
 * Takes a press through Idle, Pressed and Released, and holds the click back until the node has
 * grown to full size again. The release starts that growth, whose completion calls Finish, and no
 * new press is taken before then. A pointer that leaves the node while pressed returns it to Idle
 * without a click.
 */
#include "game/shell/widgets/ScaleButton.h"

#include <glm/geometric.hpp>

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(ScaleButton);

namespace {

constexpr float PressedScale = 0.8f;
constexpr float ClickThreshold = 10;

}  // namespace

void ScaleButton::Bind(Binder& layout) {
    Button::Bind(layout);
    layout.Value("scaleDuration", _scaleDuration);
}

void ScaleButton::OnCreate() {
    Button::OnCreate();
    // Each tween aims at a factor of this scale, so a press during regrowth does not shrink the
    // node further.
    _fullScale = GetNode().Scale();
}

void ScaleButton::OnDisable() {
    Button::OnDisable();
    if (std::exchange(_state, State::Idle) == State::Idle) return;
    _scaling.Kill();
    GetNode().SetScale(_fullScale);
}

void ScaleButton::OnPointerDown(const PointerEvent&) {
    if (!Interactable() || _state != State::Idle) return;
    _state = State::Pressed;
    ScaleTo(PressedScale);
    PointerDownCallback();
}

void ScaleButton::OnPointerUp(const PointerEvent& event) {
    if (_state != State::Pressed) return;
    _state = State::Released;
    // A release exactly 10 away from the press still clicks.
    const bool clicks = !event.cancelled && glm::distance(event.position, event.pressPosition) <= ClickThreshold;
    ScaleTo(1).OnComplete({this, [this, clicks] { Finish(clicks); }});
}

void ScaleButton::OnPointerExit(const PointerEvent&) {
    if (_state != State::Pressed) return;
    _state = State::Idle;
    ScaleTo(1);
}

Tween ScaleButton::ScaleTo(float factor) {
    _scaling.Kill();
    return _scaling = Tweens::Scale(GetNode(), _fullScale * factor, _scaleDuration).SetEase(Ease::Linear).SetUnscaled();
}

void ScaleButton::Finish(bool clicks) {
    _state = State::Idle;
    if (clicks) Click();
}

}  // namespace keepsake
