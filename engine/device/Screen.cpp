/*
 * Derives every measure from one size in pixels. The viewport is the centred part that is no wider
 * than the design's shape, and the scale and canvas follow from it. `ToWorld` and `ToPixel` undo
 * each other about its centre, and flip y, which grows downwards in pixels.
 */
#include "engine/device/Screen.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

struct ScreenState {
    PixelSize size{RoundToInt(Stage::DesignSize.x), RoundToInt(Stage::DesignSize.y)};
    bool hasWindow = false;
};

PerRun<ScreenState> screen;

Vec2 ViewportCenter() {
    const PixelRect viewport = Screen::Viewport();
    return Vec2(viewport.x, viewport.y) + Vec2(viewport.width, viewport.height) / 2.0f;
}

}  // namespace

PixelSize Screen::Size() {
    return screen->size;
}

void Screen::SetSize(PixelSize size) {
    // With a height of 1 the viewport's width would round down to 0, and `CanvasSize` and
    // `ToWorld` divide by it.
    screen->size = {std::max(size.width, 1), std::max(size.height, 2)};
    Stage::Current().Root().SetSize(CanvasSize());
}

PixelRect Screen::Viewport() {
    const PixelSize size = Size();
    // A screen of 2560 x 1440 gets a viewport 810 wide, with bars of 875 on each side. One of 1080
    // x 2400 is used whole.
    const int width = std::min(size.width, FloorToInt(double{Stage::DesignSize.x} * size.height / Stage::DesignSize.y));
    return {(size.width - width) / 2, 0, width, size.height};
}

Rect Screen::SafeArea() {
    return Rect::FromCorners(Vec2(0), {Width(), Height()});
}

Vec2 Screen::CanvasSize() {
    return {Stage::DesignSize.x, Stage::DesignSize.x * Height() / Width()};
}

float Screen::PixelsPerUnit() {
    return Width() / Stage::DesignSize.x;
}

Vec2 Screen::ToWorld(Vec2 pixel) {
    return (pixel - ViewportCenter()) * Vec2(1, -1) / PixelsPerUnit();
}

Vec2 Screen::ToPixel(Vec2 world) {
    return ViewportCenter() + world * Vec2(1, -1) * PixelsPerUnit();
}

bool Screen::HasWindow() {
    return screen->hasWindow;
}

void Screen::SetHasWindow(bool has) {
    screen->hasWindow = has;
}

}  // namespace keepsake
