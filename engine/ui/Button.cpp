#include "engine/ui/Button.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Button);
KEEPSAKE_IMPLIED_BY(Button, "click");

namespace {

constexpr float FeedbackSeconds = 0.08f;

}  // namespace

void Button::Bind(Binder& layout) {
    layout.Value("interactable", _interactable);
    layout.Value("pressScale", _pressScale);
    layout.Value("greyWhenOff", _greyWhenOff);
    layout.Event("click", [this](const std::string& name, Callback<> call) {
        _actionName = name;
        Clicked.Add(std::move(call));
    });
}

void Button::OnCreate() {
    TapArea::Ensure(GetNode());
    RefreshGrey();
}

void Button::OnDisable() {
    _held = false;
    _feedback.Kill();
    if (_squeeze != 1) SetSqueeze(1);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) RefreshGrey();
}

void Button::SetGreyWhenOff(bool grey) {
    _greyWhenOff = grey;
    RefreshGrey();
}

void Button::Click() {
    if (!IsRunning() || !_interactable) return;
    OnClicked();
    Clicked.EmitGuarded();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A button that pulses or pops in is left to its animation.
    _held = _interactable && _pressScale != 1 && !Tweens::IsTweening(GetNode());
    if (_held) ShowPressed(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_held, false)) ShowPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnPointerEnter(const PointerEvent&) {
    if (_held) ShowPressed(true);
}

void Button::OnPointerExit(const PointerEvent&) {
    if (_held) ShowPressed(false);
}

void Button::ShowPressed(bool pressed) {
    _feedback.Kill();
    const float target = pressed ? _pressScale : 1;
    if (target == _squeeze) return;
    _feedback = Tweens::Value(_squeeze, target, FeedbackSeconds, {this, &Button::SetSqueeze}).SetUnscaled();
}

void Button::SetSqueeze(float factor) {
    // A scale that someone else has set in the meantime is the new one to come back to.
    if (GetNode().Scale() != _restScale * _squeeze) _restScale = GetNode().Scale();
    _squeeze = factor;
    GetNode().SetScale(_restScale * _squeeze);
}

void Button::RefreshGrey() {
    for (const Ref<Graphic>& graphic : std::exchange(_greyed, {}))
        if (graphic && graphic->IsGrey()) graphic->SetGrey(false);
    if (_interactable || !_greyWhenOff) return;
    for (Graphic* graphic : GetNode().FindAllInChildren<Graphic>()) {
        // A material is left alone, as it could not be given back; but a passing light would only invite a tap.
        const MaterialPtr& material = graphic->GetMaterial();
        if (material && material->GetShader().name != "FlowLight") continue;
        graphic->SetGrey(true);
        _greyed.emplace_back(graphic);
    }
}

}  // namespace keepsake
