#pragma once

#include "engine/ui/Button.h"

namespace keepsake {

/// A button that shrinks well down while pressed, and clicks only once it has grown back.
///
/// In a layout, also: `scaleDuration`.
class ScaleButton final : public Button {
public:
    Callback<> PointerDownCallback;

    void Bind(Binder& layout) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

private:
    enum class State { Idle, Pressed, Released };

    void OnCreate() override;
    void OnDisable() override;
    Tween ScaleTo(float factor);
    void Finish(bool clicks);

    Tween _scaling;
    Vec2 _fullScale{1};
    float _scaleDuration = 0.1f;
    State _state = State::Idle;
};

}  // namespace keepsake
