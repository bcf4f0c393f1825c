#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace keepsake {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Back, Text, Backspace, Enter };

    Kind kind;
    /// Of a pointer or wheel event, in the screen's pixels.
    Vec2 pixel{0};
    /// Notches; positive is away from the user.
    float wheel = 0;
    /// Typed or pasted, in UTF-8.
    std::string text;
};

/// Raw input. The window or a test pushes events between frames, and the next frame sees them, in all its phases.
class Input {
public:
    static void Push(InputEvent event);

    /// Those of this frame, in order.
    static const std::vector<InputEvent>& Events();
    /// Whether this frame has such an event.
    static bool Happened(InputEvent::Kind kind);
    static bool BackPressed() { return Happened(InputEvent::Kind::Back); }
    /// Hides such events from the rest of this frame. Not while walking `Events`.
    static void Consume(InputEvent::Kind kind);
    /// After this frame's events.
    static bool IsPointerDown();
    static Vec2 PointerPixel();
    static Vec2 PointerWorld();

    /// While a text field is being edited, the window lets the system's input method compose text.
    static bool WantsText();
    static void SetWantsText(bool wants);
};

}  // namespace keepsake
