#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// Sits beside a scroll view, and passes on the pointer and the frames to a list, which is no behaviour itself. Presses
/// and clicks come here only when the item under the pointer does not take them.
class ScrollListAdapter final : public Behaviour, public DragHandler, public PressHandler, public ClickHandler {
public:
    Signal<> onBeginDrag, onDrag, onEndDrag;
    Signal<> onClickDown, onClickUp, onClick;
    /// Late in every frame.
    Signal<> onUpdate;

    /// The scroll view decides which drags are its own.
    bool WantsDrag(Vec2) const override { return false; }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Emit(); }
    void OnDrag(const PointerEvent&) override { onDrag.Emit(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Emit(); }
    void OnPointerDown(const PointerEvent&) override { onClickDown.Emit(); }
    void OnPointerUp(const PointerEvent&) override { onClickUp.Emit(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Emit(); }
    void LateUpdate() override { onUpdate.Emit(); }
};

}  // namespace keepsake
