// One full-screen picture under 300 moving half-transparent tiles, at 540 x 960.

#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/device/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "tests/bench/Allocations.h"
#include "tests/bench/BareQuads.h"

namespace keepsake {
namespace {

constexpr PixelSize ScreenSize{540, 960};
constexpr int TileCount = 300, Columns = 15;
constexpr Vec2 TileSize{84, 90};
constexpr float TileAlpha = 0.5f;
/// An engine faster than bare calls doing the same work would mean that they do not.
constexpr double LeastFairRatio = 0.97;

// Each tile circles its home in a grid with a radius of 20 units, and the index shifts its phase
// so that they don't move as one. Index 16 is column 1, row 1, with its home at (-294, -538). The
// homes are closer together than a tile is large, so neighbours overlap and blend. Both halves of
// the comparison take their places from here.
Rect TileAt(int index) {
    const float angle = static_cast<float>(Clock::Time()) + index;
    const Vec2 home(index % Columns * 42 - 336, index / Columns * 58 - 596);
    const Vec2 corner = home + 20.0f * Vec2(std::cos(angle), std::sin(angle));
    return Rect::FromCorners(corner, corner + TileSize);
}

struct Circling : Behaviour {
    explicit Circling(int index) : index(index) {}
    void Update() override { GetNode().SetPosition(TileAt(index).Center()); }

    int index;
};

// The scene that all the benchmarks share. The members are made before the constructor's body
// runs, so the bitmaps below are ready when the textures are made from them.
struct TileScene {
    TileScene() {
        Screen::SetSize(ScreenSize);
        Node& background = stage.Root().AddChild();
        background.FillParent();
        background.Add<RawImage>().SetTexture(Texture::FromBitmap(picture));
        // One sprite for all the tiles, so the texture does not change from tile to tile.
        const SpritePtr sprite = Sprite::FromTexture(Texture::FromBitmap(tile));
        for (int i = 0; i < TileCount; ++i) {
            Node& node = stage.Root().AddChild();
            node.SetSize(TileSize);
            node.SetAlpha(TileAlpha);
            node.Add<Image>().SetSprite(sprite);
            node.Add<Circling>(i);
        }
    }

    void Step() { stage.RunFrame(1.0 / 60); }
    // Does the CPU side of a frame only: the draw list is batched but nothing is sent to OpenGL.
    void StepAndBatch() {
        Step();
        const Vec2 pixels(ScreenSize.width, ScreenSize.height);
        // Moves the origin from the screen's centre to its corner, by (270, 480) pixels, and
        // scales units to pixels.
        const Affine toPixels = Affine::From(pixels / 2.0f, 0, Vec2(Screen::PixelsPerUnit()));
        batcher.Build(DrawOrder::Current().Entries(), {toPixels, Rect::FromCorners({}, pixels)});
    }

    Stage stage;
    Batcher batcher;
    const Bitmap picture = Bitmap::Filled({1080, 1920}, Color::FromRgb(0x8C5CE0));
    const Bitmap tile = Bitmap::Filled({126, 135}, Color::FromRgb(0xFFE6BD));
};

double MillisecondsOf(auto draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // OpenGL may only queue the calls. Waiting for them to finish puts the drawing itself into the
    // time.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy to sort. With an even count it gives the upper of the two middle values,
// index 150 of 300; an empty list throws.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The two take turns, so that both meet the same load, and draw into the same kind of texture with the same blending.
/// Budget: a ratio of 1.15. Below 0.97 the two halves would still be doing different work, and the run says so.
void FrameAgainstBareGl(benchmark::State& state) {
    TileScene scene;
    const TexturePtr target = Texture::Blank(ScreenSize);
    // A first frame before the timing, so that work done only once does not count against the
    // engine.
    Renderer::DrawFrameInto(target);
    BareQuads bare(ScreenSize, scene.picture, scene.tile);
    std::vector<Rect> tiles(TileCount);

    std::vector<double> engineTimes, bareTimes;
    for (auto _ : state) {
        engineTimes.push_back(MillisecondsOf([&] {
            scene.Step();
            Renderer::DrawFrameInto(target);
        }));
        // Worked out outside the timed part, so the bare half pays only for building, uploading
        // and drawing its vertices.
        for (int i = 0; i < TileCount; ++i) tiles[i] = TileAt(i);
        bareTimes.push_back(MillisecondsOf([&] { bare.Draw(tiles, TileAlpha); }));
    }
    state.counters["engine_ms"] = Median(engineTimes);
    state.counters["bare_ms"] = Median(bareTimes);
    // Medians keep a few disturbed frames from swaying the result. An engine at 2.3 ms against 2.0
    // ms gives 1.15.
    const double ratio = Median(engineTimes) / Median(bareTimes);
    state.counters["ratio"] = ratio;
    if (ratio < LeastFairRatio) state.SetLabel("below 0.97: the two halves differ");
    state.counters["draw_calls"] = Renderer::LastFrame().drawCalls;
}
// The count is fixed, so the medians rest on 300 frames however fast the machine is.
BENCHMARK(FrameAgainstBareGl)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Update, layout and batching. Budget: 0.3 ms.
void EngineShareOfAFrame(benchmark::State& state) {
    TileScene scene;
    // The first build happens before the loop, so the figure is that of a repeated frame.
    scene.StepAndBatch();
    for (auto _ : state) scene.StepAndBatch();
}
BENCHMARK(EngineShareOfAFrame)->Unit(benchmark::kMillisecond);

/// Budget: no allocation.
void FrameInWhichNothingChanges(benchmark::State& state) {
    constexpr int WarmUpFrames = 3;
    TileScene scene;
    // With the clock stopped, each tile is still given a position every frame, but always the same
    // one. This tests that setting an unchanged value costs nothing.
    Clock::SetSpeed(0);
    for (int i = 0; i < WarmUpFrames; ++i) scene.StepAndBatch();

    const int64_t before = AllocationCount();
    for (auto _ : state) scene.StepAndBatch();
    // Taken before the counters are touched, as adding one may itself allocate. Only this thread's
    // allocations are seen.
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    // Both must hold: a frame could rebuild its batches without allocating, and the count alone
    // would miss that.
    if (allocations > 0 || !scene.batcher.SameAsLastBuild()) state.SkipWithError("A still frame did work.");
}
BENCHMARK(FrameInWhichNothingChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keepsake
