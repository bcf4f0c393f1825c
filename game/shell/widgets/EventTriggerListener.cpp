/*
 * Turns raw pointer events into clicks, double clicks and long presses. The pointer handlers only
 * note what happened and pass their own event on; `Update` compares the time since the last press
 * with the limits and decides. A single click is therefore reported late, once no second one can
 * follow in time, and with the stored release event.
 */
#include "game/shell/widgets/EventTriggerListener.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(EventTriggerListener);

EventTriggerListener& EventTriggerListener::Get(Node& node) {
    return node.GetOrAdd<EventTriggerListener>();
}

void EventTriggerListener::RemoveUIListener() {
    for (EventHandle* handle : {&onClick, &onDoubleClick, &onPress, &onUp, &onDown, &onEnter, &onExit, &onBeginDrag,
                                &onDrag, &onEndDrag, &onDrop, &onScroll})
        handle->Clear();
}

void EventTriggerListener::OnPointerDown(const PointerEvent& event) {
    _isPointDown = _isTryClick = true;
    _isPress = _isDragging = false;
    _downTime = Clock::RealTime();
    onDown.Emit(GetNode(), event);
}

void EventTriggerListener::OnPointerUp(const PointerEvent& event) {
    _upEvent = event;
    _isPointDown = false;
    // A release that ends a long press, or that was cancelled, is no click.
    if (!_isPress && !event.cancelled) ++_clickCount;
    onUp.Emit(GetNode(), event);
}

void EventTriggerListener::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    onBeginDrag.Emit(GetNode(), event);
}

void EventTriggerListener::OnDrag(const PointerEvent& event) {
    _isDragging = true;
    _isTryClick = false;
    onDrag.Emit(GetNode(), event);
}

void EventTriggerListener::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    onEndDrag.Emit(GetNode(), event);
}

void EventTriggerListener::Update() {
    const double sincePress = Clock::RealTime() - _downTime;
    if (_isPointDown && sincePress >= PressSeconds) {
        // Cleared so that one hold reports a single long press.
        _isPointDown = false;
        _isPress = true;
        onPress.Emit(GetNode(), {});
    }
    if (_clickCount > 0) SettleClicks(sincePress);
}

void EventTriggerListener::SettleClicks(double sincePress) {
    const bool quick = sincePress < DoubleClickSeconds;
    // One click so far and still time for a second, so the decision waits for a later frame.
    if (quick && _clickCount == 1) return;
    const int clicks = std::exchange(_clickCount, 0);
    if (quick)
        onDoubleClick.Emit(GetNode(), _upEvent);
    else if (clicks == 1 && _isTryClick && !_isDragging)
        onClick.Emit(GetNode(), _upEvent);
}

}  // namespace keepsake
