#pragma once

#include "engine/motion/Tween.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// A form whose panel slides in from the right, and out again before its close button closes it.
///
/// In a layout: `_panel`, and the action `OnCloseClick`.
class SlidingForm : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void SlideOut();

private:
    Tween SlideTo(float x) const;

    Ref<Node> _panel;
    Tween _slide;
    bool _isSlidingOut = false;
};

}  // namespace keepsake
