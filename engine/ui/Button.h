#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class Graphic;

/// Makes its node, and all that is drawn below it, something to tap. It shrinks a little while pressed. When it is not
/// interactable it turns grey and swallows taps. A subclass that overrides a hook calls the base.
///
/// In a layout: `click`, `interactable`, `pressScale` (1 for none), `greyWhenOff`.
class Button : public Behaviour, public PressHandler, public ClickHandler, public HoverHandler {
public:
    Signal<> Clicked;

    void Bind(Binder& layout) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void SetPressScale(float scale) { _pressScale = scale; }
    void SetGreyWhenOff(bool grey);

    /// The handler that the layout names, by which tools find the button. Code that adds a handler may name it too.
    const std::string& ActionName() const { return _actionName; }
    void SetActionName(std::string name) { _actionName = std::move(name); }

    /// What a tap does: nothing unless the button is running and interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// Runs before `Clicked` is emitted.
    virtual void OnClicked() {}

private:
    void ShowPressed(bool pressed);
    void SetSqueeze(float factor);
    void RefreshGrey();

    std::string _actionName;
    std::vector<Ref<Graphic>> _greyed;
    Tween _feedback;
    Vec2 _restScale{1};
    float _pressScale = 0.94f;
    float _squeeze = 1;
    bool _interactable = true;
    bool _greyWhenOff = true;
    bool _held = false;
};

}  // namespace keepsake
