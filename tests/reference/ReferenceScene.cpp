// The reference scene of our comparison with a bare OpenGL program, drawn in a real window with a swap each frame:
// a 540 x 960 window, one 1248 x 1664 picture filling it, and 300 moving tiles of 67 x 67 pixels from one 128 x 128
// texture at alpha 0.75.
//
//   keepsake-reference-scene engine|bare
//
// Each half runs in a process of its own, so that its peak resident memory is its own. It prints one line of JSON: the
// median and mean frame over 300 frames after 30 of warm-up, and the peak resident memory in KiB. A frame is timed
// from the end of one swap to the end of the next, so it holds all that the frame does. scripts/reference-scene runs
// both halves in turns and gives the ratios.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "tests/bench/BareQuads.h"

namespace keepsake {
namespace {

constexpr PixelSize WindowSize{540, 960}, PictureSize{1248, 1664}, TileTextureSize{128, 128};
constexpr int TileCount = 300, Columns = 15, WarmUpFrames = 30, TimedFrames = 300;
constexpr float TilePixels = 67, TileAlpha = 0.75f;
/// The window shows the whole 720 x 1280 canvas.
constexpr float UnitsPerPixel = Stage::DesignSize.x / WindowSize.width;
/// Far more than any frame can be made in, so that frames follow each other with no wait.
constexpr int UnpacedFrameRate = 100000;

/// Where a tile is at a time, in design units from the centre: each circles its own place on a grid.
Rect TileAt(int index, double seconds) {
    const float angle = static_cast<float>(seconds) * 2 + index;
    const Vec2 home(index % Columns * 44 - 330, index / Columns * 56 - 560);
    const Vec2 corner = home + 24.0f * Vec2(std::cos(angle), std::sin(angle));
    return Rect::FromCorners(corner, corner + Vec2(TilePixels * UnitsPerPixel));
}

Bitmap Picture() {
    return Bitmap::Filled(PictureSize, Color::FromRgb(0x8C5CE0));
}

Bitmap TileTexture() {
    return Bitmap::Filled(TileTextureSize, Color::FromRgb(0xFFE6BD));
}

/// The intervals between the ends of successive frames, warm-up left out.
class FrameClock {
public:
    void FrameEnded() {
        const auto now = std::chrono::steady_clock::now();
        if (_frames++ > WarmUpFrames) _times.push_back(std::chrono::duration<double, std::milli>(now - _last).count());
        _last = now;
    }
    bool Done() const { return std::ssize(_times) >= TimedFrames; }

    double Median() const {
        std::vector<double> sorted = _times;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() / 2);
    }
    double Mean() const { return std::accumulate(_times.begin(), _times.end(), 0.0) / std::ssize(_times); }

private:
    int _frames = 0;
    std::chrono::steady_clock::time_point _last;
    std::vector<double> _times;
};

struct Circling : Behaviour {
    explicit Circling(int index) : index(index) {}
    void Update() override { GetNode().SetPosition(TileAt(index, Clock::RealTime()).Center()); }

    int index;
};

/// The scene as the game would make it: a raw image under 300 images, drawn by the window's own frame loop. Their
/// pictures are encoded, as the game's come from files, so that the engine lets their pixels go once they are in the
/// graphics context, as the bare half does.
FrameClock DrawThroughTheEngine() {
    Stage stage;
    Window window(stage, {.title = "Reference scene", .size = WindowSize});
    SDL_GL_SetSwapInterval(0);
    Device::SetTargetFrameRate(UnpacedFrameRate);

    Node& background = stage.Root().AddChild();
    background.FillParent();
    background.Add<RawImage>().SetTexture(Texture::FromEncoded(Picture().ToPng(), "picture"));
    const SpritePtr sprite = Sprite::FromTexture(Texture::FromEncoded(TileTexture().ToPng(), "tile"));
    for (int i = 0; i < TileCount; ++i) {
        Node& node = stage.Root().AddChild();
        node.SetSize(Vec2(TilePixels * UnitsPerPixel));
        node.SetAlpha(TileAlpha);
        node.Add<Image>().SetSprite(sprite);
        node.Add<Circling>(i);
    }

    FrameClock clock;
    Object watcher;
    stage.On(Phase::Commit).Add(&watcher, [&] {
        clock.FrameEnded();
        if (clock.Done()) stage.RequestQuit();
    });
    window.Run();
    return clock;
}

/// The same in as few calls as can be, in a window made as the engine makes its own.
FrameClock DrawBare() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    Window::AskForItsContext();
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_Window* window = SDL_CreateWindow("Reference scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          WindowSize.width, WindowSize.height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetSwapInterval(0);

    FrameClock clock;
    {
        BareQuads quads(WindowSize, Picture(), TileTexture(), BareQuads::Target::Window);
        std::vector<Rect> tiles(TileCount);
        const auto start = std::chrono::steady_clock::now();
        while (!clock.Done()) {
            // Taken, as the engine's window takes them, so that the display goes on answering; none is acted on.
            for (SDL_Event event; SDL_PollEvent(&event);) continue;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            for (int i = 0; i < TileCount; ++i) tiles[i] = TileAt(i, seconds);
            quads.Draw(tiles, TileAlpha);
            SDL_GL_SwapWindow(window);
            clock.FrameEnded();
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return clock;
}

long PeakResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

}  // namespace
}  // namespace keepsake

int main(int argc, char** argv) {
    using namespace keepsake;
    const std::string_view half = argc == 2 ? argv[1] : "";
    if (half != "engine" && half != "bare") {
        std::fputs("usage: keepsake-reference-scene engine|bare\n", stderr);
        return 2;
    }
    try {
        const FrameClock clock = half == "engine" ? DrawThroughTheEngine() : DrawBare();
        fmt::print("{{\"half\":\"{}\",\"median_ms\":{:.3f},\"mean_ms\":{:.3f},\"peak_kib\":{}}}\n", half,
                   clock.Median(), clock.Mean(), PeakResidentKib());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
