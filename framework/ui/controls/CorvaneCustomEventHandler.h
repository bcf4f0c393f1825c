/*
 * Turns the virtual pointer handlers into callbacks that can be set from outside: each override
 * passes its event on to the matching field, so a node can be given behaviour without a new class.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// Hands its node's pointer events to whoever has set a callback.
class CorvaneCustomEventHandler final : public Behaviour,
                                        public PressHandler,
                                        public ClickHandler,
                                        public HoverHandler,
                                        public DragHandler {
public:
    using Action = Callback<const PointerEvent&>;

    // Each event has a single field, so setting it again replaces the earlier listener.
    Action ActionPointerDown, ActionPointerUp, ActionPointerClick;
    Action ActionPointerEnter, ActionPointerExit;
    // The start of a drag has no callback here; a listener has to take the first `ActionDrag` as
    // the start.
    Action ActionDrag, ActionEndDrag;

    // No handler tests its field first, so an empty `Callback` has to be callable.
    void OnPointerDown(const PointerEvent& event) override { ActionPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { ActionPointerUp(event); }
    void OnPointerClick(const PointerEvent& event) override { ActionPointerClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { ActionPointerEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { ActionPointerExit(event); }
    void OnDrag(const PointerEvent& event) override { ActionDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { ActionEndDrag(event); }
};

}  // namespace keepsake
