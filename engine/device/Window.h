#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace keepsake {

class Stage;

/// Its message is one line, fit to show to the user.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The resizable desktop window and its frame loop. It feeds `Input` and `Screen`, draws the stage, and pauses it while
/// minimised. Make it after the stage, before anything is drawn; without one the game runs just the same, unseen.
///
///     Stage stage;
///     Window window(stage, {.title = "Keepsake"});
///     window.Run();
class Window final : public Object {
public:
    struct Options {
        std::string title;
        /// By default the design size, or as much of it as fits the display.
        std::optional<PixelSize> size;
    };

    /// Throws `NoDisplayError`.
    Window(Stage& stage, const Options& options);
    ~Window() override;

    /// Runs frames at the target rate, sleeping between them, until the window is closed, the stage asks to quit, or
    /// SIGTERM or SIGINT arrives. Then it calls `Stage::Quit`.
    void Run();

    /// Asks the video system for the context that a window makes: OpenGL ES 3.0, 8 bits a colour, no depth. For a
    /// program that opens a window of its own on the same terms.
    static void AskForItsContext();

private:
    void Open(const Options& options);
    void Close();
    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    Vec2 ToPixel(int x, int y) const;
    void MeasureScreen();
    void FollowScreenSize();
    void Draw();

    Stage& _stage;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    PixelSize _measured;
    bool _exposed = true;
};

}  // namespace keepsake
