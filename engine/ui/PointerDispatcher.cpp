/*
 * Follows one pointer from press to release and calls the handlers on the nodes under it. A press
 * fixes the nodes that may hear the up event and the click; movement past the threshold picks a
 * drag receiver, which rules out the click and may take the press away. Every way a press can end
 * goes through Release, so that an up event and the end of a drag are not lost. The one event
 * object is carried from step to step, and PointAt has to update it before the others read it.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/PerRun.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

PerRun<PointerDispatcher> dispatcher;

template <class Handler>
Handler* Running(Behaviour& behaviour) {
    return behaviour.IsRunning() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

template <class... Handlers>
Node* Nearest(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& behaviour : node->Behaviours())
            if ((Running<Handlers>(*behaviour) || ...)) return node;
    return nullptr;
}

// By index, since a handler may add behaviours. Nothing is destroyed before the frame ends.
template <class Handler>
void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // A null node ends the loop at once, so callers may pass on a search that found nothing.
    for (size_t i = 0; node && i < node->Behaviours().size(); ++i)
        if (Handler* handler = Running<Handler>(*node->Behaviours()[i])) Guarded([&] { (handler->*method)(event); });
}

Node* DragReceiver(Node* hit, Vec2 direction) {
    for (Node* node = hit; node; node = node->Parent())
        for (const auto& behaviour : node->Behaviours())
            if (const auto* handler = Running<DragHandler>(*behaviour); handler && handler->WantsDrag(direction))
                return node;
    // If no handler wants this direction, the nearest one gets the drag all the same.
    return Nearest<DragHandler>(hit);
}

}  // namespace

PointerHandler::PointerHandler() {
    if (Stage::Exists()) PointerDispatcher::Current();
}

PointerDispatcher::PointerDispatcher() {
    Stage::Current().On(Phase::Input).Add(this, &PointerDispatcher::DispatchFrame);
}

PointerDispatcher& PointerDispatcher::Current() {
    return *dispatcher;
}

Node* PointerDispatcher::NodeAt(Vec2 world) {
    const Graphic* graphic = DrawOrder::Current().HitTest(world);
    return graphic ? &graphic->GetNode() : nullptr;
}

Node* PointerDispatcher::TapReceiver(Node* hit) {
    return Nearest<PressHandler, ClickHandler>(hit);
}

void PointerDispatcher::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) Release(true);
}

void PointerDispatcher::DispatchFrame() {
    for (const InputEvent& input : Input::Events())
        if (_enabled) Dispatch(input);
}

void PointerDispatcher::Dispatch(const InputEvent& input) {
    using Kind = InputEvent::Kind;
    if (input.kind == Kind::PointerDown) {
        // A second press without a release in between cancels the first, so its handlers still
        // hear the end.
        Release(true);
        PointAt(input.pixel);
        Press();
    } else if (_down && (input.kind == Kind::PointerMove || input.kind == Kind::PointerUp)) {
        PointAt(input.pixel);
        // An up event moves first, so a drag gets its last step, or even begins, before it ends.
        Move();
        if (input.kind == Kind::PointerUp) Release(false);
    } else if (input.kind == Kind::PointerCancel) {
        Release(true);
    } else if (input.kind == Kind::Wheel && !_down) {
        PointAt(input.pixel);
        _event.wheel = input.wheel;
        Send(Nearest<WheelHandler>(_event.target.Get()), &WheelHandler::OnScroll, _event);
    }
}

void PointerDispatcher::PointAt(Vec2 pixel) {
    _event.position = Screen::ToWorld(pixel);
    _event.target = NodeAt(_event.position);
}

void PointerDispatcher::Press() {
    // Built anew, which also clears the delta, the dragged node and the cancelled flag of the
    // previous press.
    _event = {.position = _event.position, .pressPosition = _event.position, .target = _event.target};
    _lastDragPosition = _event.position;
    _down = true;
    _pastThreshold = false;
    _hit = _event.target;
    _pressed = Nearest<PressHandler>(_hit.Get());
    _clicked = Nearest<ClickHandler>(_hit.Get());

    Hover(_hit.Get());
    for (Node* node = _hit.Get(); node; node = node->Parent()) Send(node, &DragHandler::OnDragPossible, _event);
    Send(_pressed.Get(), &PressHandler::OnPointerDown, _event);
}

void PointerDispatcher::Move() {
    Hover(_event.target.Get());
    if (_event.position == _lastDragPosition) return;
    _event.delta = _event.position - _lastDragPosition;
    if (!_pastThreshold) {
        // _lastDragPosition stays at the press until the threshold is passed, so small moves add
        // up: 6 units and then 6 more the same way make 12, and the first drag event carries all
        // 12.
        if (glm::length(_event.delta) <= DragThreshold) return;
        _pastThreshold = true;
        BeginDrag();
    }
    _lastDragPosition = _event.position;
    Send(_event.dragged.Get(), &DragHandler::OnDrag, _event);
}

void PointerDispatcher::BeginDrag() {
    _event.dragged = DragReceiver(_hit.Get(), _event.delta);
    // Without a receiver the click stays possible, and the search is not repeated during this
    // press.
    if (!_event.dragged) return;
    _clicked = nullptr;
    if (_pressed != _event.dragged) {
        PointerEvent takenAway = _event;
        takenAway.cancelled = true;
        // Emptying _pressed keeps Release from sending a second up event. A node that is both
        // pressed and dragged keeps its press until then.
        Send(std::exchange(_pressed, nullptr).Get(), &PressHandler::OnPointerUp, takenAway);
    }
    Send(_event.dragged.Get(), &DragHandler::OnBeginDrag, _event);
}

void PointerDispatcher::Release(bool cancelled) {
    // Cleared before any handler runs, so a handler that disables the dispatcher does not release
    // the same press twice.
    if (!std::exchange(_down, false)) return;
    _event.cancelled = cancelled;
    Send(_pressed.Get(), &PressHandler::OnPointerUp, _event);
    Node* const target = cancelled ? nullptr : _event.target.Get();
    // A cancelled release has no target, so nothing is clicked; two nulls are equal too, but Send
    // then does nothing.
    if (_clicked == Nearest<ClickHandler>(target)) Send(_clicked.Get(), &ClickHandler::OnPointerClick, _event);
    // The drop comes before the end of the drag, while the event still names the dragged node.
    if (_event.dragged) Send(Nearest<DropHandler>(target), &DropHandler::OnDrop, _event);
    Send(_event.dragged.Get(), &DragHandler::OnEndDrag, _event);
    _event.dragged = nullptr;
    Hover(nullptr);
}

void PointerDispatcher::Hover(Node* hit) {
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
    // Replaced before the calls, and compared through local copies, so a handler that causes
    // another Hover does not disturb these loops. Nodes in both chains hear nothing: moving
    // between two buttons of one panel leaves the panel entered.
    const std::vector<Ref<Node>> before = std::exchange(_hovered, chain);
    for (const Ref<Node>& node : before)
        if (std::ranges::count(chain, node) == 0) Send(node.Get(), &HoverHandler::OnPointerExit, _event);
    for (const Ref<Node>& node : chain)
        if (std::ranges::count(before, node) == 0) Send(node.Get(), &HoverHandler::OnPointerEnter, _event);
}

}  // namespace keepsake
