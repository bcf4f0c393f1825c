/*
 * Opens the game's window with an OpenGL context and runs its loop. `Run` polls events, which
 * become input, pauses or a new screen size, and then runs a frame of the stage, whose Draw phase
 * calls `Draw`. `_exposed` is set by events and measuring, and spent by the next `Draw`.
 * `_measured` is the screen size last taken from the window, so a different `Screen::Size` means
 * that the game has set one.
 */
#include "engine/device/Window.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/net/HttpPump.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

constexpr PixelSize SmallestSize{180, 320};
/// Of the display's height; the rest is left for the title bar.
constexpr float FirstHeightShare = 0.92f;
constexpr std::chrono::milliseconds PausedPollInterval(100);

[[noreturn]] void FailToOpen(const std::string& reason) {
    throw NoDisplayError("Cannot open a window (" + reason + "). README.md tells how to run without a display.");
}

// Asked before SDL is, whose search for a display prints complaints of its own.
bool NamesADisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// SDL falls back on these by itself, and would then run the game with nothing to see.
bool HasOnlyAnUnseenDriver() {
    // To be asked only once video has started, as SDL gives null before that. A driver named by
    // the hint was chosen on purpose and is let through.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Never larger than the design size. With 1080 usable lines and width to spare, 993.6 of them are
// taken, so the unit is 62 and the window 558 x 992.
PixelSize SizeThatFitsTheDisplay() {
    float scale = 1;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::min({scale, usable.w / Stage::DesignSize.x, usable.h * FirstHeightShare / Stage::DesignSize.y});
    // A multiple of 9 by 16 leaves no sliver of a side bar.
    const int unit = std::max(FloorToInt(Stage::DesignSize.y * scale / 16), SmallestSize.height / 16);
    return {9 * unit, 16 * unit};
}

void FollowTextField() {
    // Asked after each frame, so SDL is called only when its state differs from the wish.
    if (Input::WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Window(Stage& stage, const Options& options) : _stage(stage) {
    Renderer::Release();
    try {
        Open(options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever `Open` had made is given
        // back here.
        Close();
        throw;
    }
    Screen::SetHasWindow(true);
    MeasureScreen();
    stage.On(Phase::Draw).Add(this, &Window::Draw);
}

Window::~Window() {
    // While the context still exists, as OpenGL objects cannot be deleted without it.
    Renderer::Release();
    Screen::SetHasWindow(false);
    Close();
}

// OpenGL ES 3.0 with 8 bits a colour and no depth buffer. SDL applies these when it creates the
// window and context, so they must be set before.
void Window::AskForItsContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void Window::Open(const Options& options) {
    // The click that gives the window focus also reaches the game, the screen saver may start, and
    // the compositor is not bypassed. Set before video starts, as SDL reads some hints only then.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!NamesADisplay()) FailToOpen("there is no display");
    // From here on SDL turns SIGTERM and SIGINT into a quit event.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
    if (HasOnlyAnUnseenDriver()) FailToOpen("the display does not answer");

    AskForItsContext();

    const PixelSize size = options.size ? *options.size : SizeThatFitsTheDisplay();
    const auto open = [&] {
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window) _context = SDL_GL_CreateContext(_window);
        if (_context) return;
        // The member is cleared as the window goes, so neither the second try nor `Close` meets a
        // destroyed one.
        if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    };
    // On X11 too a context of EGL's, as the phone has, which the thread that stores video frames can share; one of
    // GLX's where there is none.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    open();
    if (!_context) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        open();
    }
    if (!_context) FailToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(_window, SmallestSize.width, SmallestSize.height);
    // A swap waits for the display's refresh where the driver allows it; `Run` keeps the target
    // rate by its own clock.
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // The context goes before its window. Either may be null after a failed `Open`.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run() {
    auto lastFrame = SteadyClock::now(), due = lastFrame;
    // Polls before the first frame and again after each pass, even a paused one, so a quit ends
    // the loop without another frame.
    for (PollEvents(); !_stage.QuitRequested(); PollEvents()) {
        if (_stage.IsPaused()) {
            // No frame runs in a pause, but polling must go on, since an event ends it.
            std::this_thread::sleep_for(PausedPollInterval);
            continue;
        }
        const auto now = SteadyClock::now();
        // The time between the starts of two frames, not the time that one took.
        _stage.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        FollowTextField();

        // A late frame is not made up for.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / Device::TargetFrameRate();
        // At 60 a second a period is 16.7 ms. A frame done in 10 ms waits for the other 6.7; one
        // that took 40 moves `due` up to now, and the next starts at once.
        due = std::max(due + period, SteadyClock::now());
        HttpPump::WaitUntil(due);
    }
    _stage.Quit();
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded([&] { Handle(event); });
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return _stage.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event);
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_MOUSEMOTION: return Input::Push({Kind::PointerMove, ToPixel(event.motion.x, event.motion.y)});
        // `preciseY` keeps the parts of a notch that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL:
            return Input::Push({Kind::Wheel, ToPixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The other buttons do nothing, so there is one pointer that is either down or up.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                                ToPixel(event.button.x, event.button.y)});
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // Another display may have more pixels to a point though the window's size stays the same.
        // Measuring also sets `_exposed`, which is all that an uncovered window needs.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: return MeasureScreen();
        case SDL_WINDOWEVENT_MINIMIZED: return _stage.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _exposed = true; return _stage.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _stage.FocusChanged.EmitGuarded(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be let go while another window has the focus, and that release may
            // not arrive here; this keeps the pointer from staying down.
            Input::Push({Kind::PointerCancel});
            return _stage.FocusChanged.EmitGuarded(false);
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Ahead of the check for repeats, so that holding the key goes on deleting. The keys below
    // count once for each press.
    if (key == SDLK_BACKSPACE) Input::Push({Kind::Backspace});
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::Push({Kind::Back});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Push({Kind::Enter});
    // Pasted text takes the same way as typed text, and only while a field is being edited.
    if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && Input::WantsText())
        Input::Push({.kind = Kind::Text, .text = Device::Clipboard()});
}

// On a dense display the mouse counts in points, of several pixels each.
Vec2 Window::ToPixel(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // With 800 x 1400 pixels on 400 x 700 points, point (100, 50) is pixel (200, 100). The `max`
    // avoids dividing by an empty window's size.
    return Vec2(x, y) * Vec2(Screen::Size().width, Screen::Size().height) / glm::max(Vec2(width, height), 1.0f);
}

void Window::MeasureScreen() {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    Screen::SetSize(size);
    // Read back because `SetSize` raises a size that is too small. The raw one could differ in
    // every frame, and `FollowScreenSize` divides by it.
    _measured = Screen::Size();
    _exposed = true;
}

// When the game sets a resolution the window takes that size, as far as the desktop lets it.
void Window::FollowScreenSize() {
    const PixelSize wanted = Screen::Size();
    if (wanted == _measured) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // Turns pixels into points by the last measured ratio: 1000 pixels wanted, at 400 points for
    // 800 pixels, are 500 points. Measuring again then adopts the size that the window really has.
    SDL_SetWindowSize(_window, wanted.width * width / _measured.width, wanted.height * height / _measured.height);
    MeasureScreen();
}

void Window::Draw() {
    // First, so that this frame is already drawn at the new size.
    FollowScreenSize();
    if (Renderer::DrawFrame(std::exchange(_exposed, false))) SDL_GL_SwapWindow(_window);
}

}  // namespace keepsake
