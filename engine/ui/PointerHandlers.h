#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

// What a behaviour derives from to hear the pointer. An event goes to the nearest node, from the one that was hit
// upwards, that has a running handler of its kind, and there to every such handler.
namespace keepsake {

class Node;

/// Positions are in the world: canvas units, Y up.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last drag event; for the first, since the press.
    Vec2 delta{0};
    /// Notches; positive is away from the user.
    float wheel = 0;
    /// The frontmost node under the pointer now.
    Ref<Node> target;
    /// The node that handles the drag, once one has begun.
    Ref<Node> dragged;
    /// Of an up event: the pointer was not lifted, but taken away by a drag of another node or by the system.
    bool cancelled = false;
};

/// The base of all handlers. The first one of a run starts the dispatcher.
class PointerHandler {
protected:
    PointerHandler();
    ~PointerHandler() = default;
};

class PressHandler : public PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the node that heard the press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler : public PointerHandler {
public:
    /// After the up event, when the pointer went down and up on this node with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Heard by every node above the one that is hit. The mouse is a finger: it enters only while down, and exits when
/// lifted.
class HoverHandler : public PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler : public PointerHandler {
public:
    /// At the press, on every node above the one that is hit.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// A drag that is not wanted goes to the nearest handler further up that wants it, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler : public PointerHandler {
public:
    /// A drag ended over this node.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler : public PointerHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace keepsake
