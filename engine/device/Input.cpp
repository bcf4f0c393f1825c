/*
 * Sorts pushed events into frames. An event waits in `pushed` until a call finds that
 * `Clock::Frame()` has moved on; `Now` then updates the pointer and makes the batch `current`. All
 * but the text flag goes through `Now`, so the answers within a frame agree.
 */
#include "engine/device/Input.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/device/Screen.h"

namespace keepsake {

namespace {

using Kind = InputEvent::Kind;

struct InputState {
    int64_t frame = Clock::Frame();
    std::vector<InputEvent> pushed, current;
    Vec2 pointer{0};
    bool down = false;
    bool wantsText = false;

    void Track(const InputEvent& event) {
        if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp)
            pointer = event.pixel;
        if (event.kind == Kind::PointerDown) down = true;
        if (event.kind == Kind::PointerUp || event.kind == Kind::PointerCancel) down = false;
    }
};

PerRun<InputState> inputState;

// Catches up with the clock when asked, so that it does not matter who comes first in a frame.
InputState& Now() {
    InputState& input = *inputState;
    if (input.frame == Clock::Frame()) return input;
    // Done even for events that are dropped below, so that a missed release does not leave the
    // pointer down.
    for (const InputEvent& event : input.pushed) input.Track(event);
    input.current.clear();
    // Events pushed in frame 7 belong to frame 8. If nobody asks until frame 9, their time is over
    // and they are dropped.
    if (Clock::Frame() == input.frame + 1) input.current.swap(input.pushed);
    input.pushed.clear();
    input.frame = Clock::Frame();
    return input;
}

}  // namespace

void Input::Push(InputEvent event) {
    // Catching up first keeps this event out of the batch left from an earlier frame.
    Now().pushed.push_back(std::move(event));
}

const std::vector<InputEvent>& Input::Events() {
    return Now().current;
}

bool Input::Happened(InputEvent::Kind kind) {
    return std::ranges::count(Events(), kind, &InputEvent::kind) > 0;
}

void Input::Consume(InputEvent::Kind kind) {
    // The pointer was tracked before, so consuming a `PointerDown` does not change
    // `IsPointerDown`.
    std::erase_if(Now().current, [kind](const InputEvent& event) { return event.kind == kind; });
}

bool Input::IsPointerDown() {
    return Now().down;
}

Vec2 Input::PointerPixel() {
    return Now().pointer;
}

Vec2 Input::PointerWorld() {
    return Screen::ToWorld(PointerPixel());
}

bool Input::WantsText() {
    return inputState->wantsText;
}

void Input::SetWantsText(bool wants) {
    inputState->wantsText = wants;
}

}  // namespace keepsake
