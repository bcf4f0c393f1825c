/*
 * Turns a draw order into batches and has the Gpu draw them, either into the window or into a
 * texture. Both ways build a batcher with a view from world units to pixels and end in Submit,
 * which makes the Gpu when it is first needed. The state is shared by all calls of one run, so the
 * statistics are those of whichever drawing came last, captures included.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/device/Screen.h"
#include "engine/render/gl/Gpu.h"

namespace keepsake {

namespace {

constexpr Color SideBarColor = Color::FromRgb(0x1E0E2C);

/// A window counts its rows from the bottom, and a texture from the top.
enum class Rows { BottomUp, TopDown };

struct RenderState {
    std::optional<Gpu> gpu;
    /// The window has its own, which remembers what it shows.
    Batcher windowBatcher, textureBatcher;
    Renderer::Statistics statistics;
    bool windowPromised = false;
};

PerRun<RenderState> state;

Batcher::View ViewOf(const Rect& world, PixelRect area, Rows rows) {
    const Rect viewport = Rect::FromCorners({area.x, area.y}, {area.x + area.width, area.y + area.height});
    // The world's centre lands on the viewport's centre. For texture rows y is flipped: with a
    // world height of 10 in 100 pixels the scale is -10, so the top edge at y 5 comes to 50 - 50 =
    // row 0.
    const Vec2 scale = viewport.Size() / world.Size() * Vec2(1, rows == Rows::TopDown ? -1 : 1);
    return {{{scale.x, 0}, {0, scale.y}, viewport.Center() - world.Center() * scale}, viewport};
}

Batcher::View StageView(Rows rows) {
    const Vec2 half = Screen::CanvasSize() / 2.0f;
    return ViewOf(Rect::FromCorners(-half, half), Screen::Viewport(), rows);
}

void Submit(const Batcher& batcher, const Batcher::View& view, Texture* target, Color background, bool isFrame) {
    if (!state->gpu) state->gpu.emplace();
    state->gpu->Begin(target, target ? target->Size() : Screen::Size(), background, isFrame);
    // The x scale stands for pixels per unit, since the y scale is negative when rows run top
    // down.
    state->gpu->Draw(batcher, view.worldToPixels.xAxis.x);
    state->statistics = {static_cast<int>(batcher.Batches().size()), batcher.GraphicCount(),
                         static_cast<int>(batcher.Vertices().size())};
}

void DrawInto(Texture& target, DrawOrder& order, const Batcher::View& view, Color background, bool isFrame = false) {
    if (isFrame && state->gpu) state->gpu->PaintVideosAhead();
    state->textureBatcher.Build(order.Entries(), view);
    Submit(state->textureBatcher, view, &target, background, isFrame);
}

}  // namespace

Bitmap Renderer::Capture() {
    const TexturePtr target = Texture::Blank(Screen::Size());
    DrawInto(*target, DrawOrder::Current(), StageView(Rows::TopDown), SideBarColor);
    return state->gpu->ReadPixels();
}

Bitmap Renderer::Capture(Node& node) {
    // RenderTo returns for an empty node before anything makes the Gpu, which the last line here
    // reads from.
    if (node.WorldRect().Empty()) return Bitmap::Filled(Screen::Size(), Color::Clear());
    const TexturePtr target = Texture::Blank(Screen::Size());
    RenderTo(target, node);
    return state->gpu->ReadPixels();
}

void Renderer::SavePng(const Path& file) {
    WriteFile(file, Capture().ToPng());
}

void Renderer::DrawFrameInto(const TexturePtr& target) {
    DrawInto(*target, DrawOrder::Current(), StageView(Rows::TopDown), SideBarColor, true);
}

void Renderer::RenderTo(const TexturePtr& target, Node& node) {
    // ViewOf divides by the node's size, so an empty one must not reach it.
    if (node.WorldRect().Empty()) return target->Clear();
    DrawOrder order(node);
    const PixelRect whole{0, 0, target->Width(), target->Height()};
    DrawInto(*target, order, ViewOf(node.WorldRect(), whole, Rows::TopDown), Color::Clear());
}

Renderer::Statistics Renderer::LastFrame() {
    return state->statistics;
}

bool Renderer::IsDrawing() {
    // IfMade is tested for null, so that asking does not have to set up the state.
    const RenderState* made = state.IfMade();
    return Screen::HasWindow() || (made && (made->gpu || made->windowPromised));
}

void Renderer::WillDraw() {
    state->windowPromised = true;
}

void Renderer::VideoFrameSet(Texture& texture) {
    if (RenderState* made = state.IfMade(); made && made->gpu) made->gpu->StoreAhead(texture);
}

Renderer::TextureMemory Renderer::HeldTextures() {
    return state->gpu ? state->gpu->HeldTextures() : TextureMemory{};
}

void Renderer::ScreenLeft() {
    if (RenderState* made = state.IfMade(); made && made->gpu) made->gpu->ScreenLeft();
}

bool Renderer::DrawFrame(bool force) {
    const Batcher::View view = StageView(Rows::BottomUp);
    Batcher& batcher = state->windowBatcher;
    if (state->gpu) state->gpu->PaintVideosAhead();
    // The build comes before the comparison, which is between this build and the one before it.
    batcher.Build(DrawOrder::Current().Entries(), view);
    // A waiting video frame gets the stage drawn even when the batches are the same as last time.
    const bool videoFrameWaits = state->gpu && state->gpu->VideoFrameWaits();
    if (!force && !videoFrameWaits && batcher.SameAsLastBuild()) return false;
    Submit(batcher, view, nullptr, SideBarColor, true);
    return true;
}

void Renderer::Release() {
    // The batchers and statistics stay, and the next Submit makes a new Gpu.
    if (RenderState* made = state.IfMade()) made->gpu.reset();
}

}  // namespace keepsake
