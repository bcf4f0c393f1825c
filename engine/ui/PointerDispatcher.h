#pragma once

#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace keepsake {

struct InputEvent;

/// Turns each frame's raw input into calls of the handlers in PointerHandlers.h. An exception in a handler is logged,
/// and the others still run.
class PointerDispatcher final : public Object {
public:
    /// In canvas units. A press that moves no further is still a click.
    static constexpr float DragThreshold = 10;

    PointerDispatcher();
    static PointerDispatcher& Current();

    /// The frontmost node that a tap there would hit; or null.
    static Node* NodeAt(Vec2 world);
    /// The nearest node from `hit` upwards that handles presses or clicks; or null.
    static Node* TapReceiver(Node* hit);

    /// While off, the pointer reaches nothing. Switching off cancels a press.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    void DispatchFrame();
    void Dispatch(const InputEvent& input);
    void PointAt(Vec2 pixel);
    void Press();
    void Move();
    void BeginDrag();
    void Release(bool cancelled);
    void Hover(Node* hit);

    PointerEvent _event;
    Ref<Node> _hit, _pressed, _clicked;
    std::vector<Ref<Node>> _hovered;
    Vec2 _lastDragPosition{0};
    bool _down = false;
    bool _pastThreshold = false;
    bool _enabled = true;
};

}  // namespace keepsake
