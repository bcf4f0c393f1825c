#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

/// Passes on all that the pointer does to its node, and tells clicks, double clicks and long presses apart. A single
/// click therefore comes late, once it can no longer become a double one.
class EventTriggerListener final : public Behaviour,
                                   public PressHandler,
                                   public HoverHandler,
                                   public DragHandler,
                                   public DropHandler,
                                   public WheelHandler {
public:
    using EventHandle = Signal<Node&, const PointerEvent&>;

    static constexpr double DoubleClickSeconds = 0.2;
    static constexpr double PressSeconds = 1;

    EventHandle onClick, onDoubleClick, onPress, onUp, onDown, onEnter, onExit;
    EventHandle onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;

    /// Added when the node has none.
    static EventTriggerListener& Get(Node& node);

    /// Whether the latest press was a long one.
    bool IsPress() const { return _isPress; }
    void RemoveUIListener();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Emit(GetNode(), event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Emit(GetNode(), event); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override { onDrop.Emit(GetNode(), event); }
    void OnScroll(const PointerEvent& event) override { onScroll.Emit(GetNode(), event); }
    void Update() override;

private:
    void SettleClicks(double sincePress);

    PointerEvent _upEvent;
    double _downTime = 0;
    int _clickCount = 0;
    bool _isPointDown = false;
    bool _isPress = false;
    bool _isDragging = false;
    bool _isTryClick = false;
};

}  // namespace keepsake
