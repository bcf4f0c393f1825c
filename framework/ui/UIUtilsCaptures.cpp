/*
 * Captures the screen or a single node's drawing, crops it and makes a texture of it, saving it as
 * a PNG where asked. Rectangles count from the bottom left and bitmaps from the top, so
 * `CropScreen` converts between them.
 */
#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/ui/UIUtils.h"

namespace keepsake {

namespace {

/// The part of a picture of the screen that `rect` covers, counted from the bottom left.
Bitmap CropScreen(const Bitmap& screen, Rect rect) {
    const int height = TruncateToInt(rect.height);
    // On a screen 1080 high, a rectangle with y 100 and height 200 starts at row 1080 - 100 - 200
    // = 780.
    const int top = screen.size.height - TruncateToInt(rect.y) - height;
    return screen.Cropped({TruncateToInt(rect.x), top, TruncateToInt(rect.width), height});
}

TexturePtr Keep(Bitmap picture, bool save, const std::string& name) {
    if (save) {
        // The name becomes part of the file's path, so a refused one throws before anything is
        // written. Without saving, it is not checked.
        if (!IsSafeRelativePath(name)) throw std::invalid_argument(Format("'{0}' is no name for a capture.", name));
        const std::string file = CorvaneFileUtils::GetReadWritePath("CacheImage") + name + ".png";
        WriteFile(file, picture.ToPng());
        CorvaneDebug::Log("Took a screenshot of an image: " + file);
    }
    return Texture::FromBitmap(std::move(picture), name);
}

}  // namespace

TexturePtr UIUtils::CaptureCorvaneScreenShot(Rect rect, bool save, Name name) {
    return Keep(CropScreen(Renderer::Capture(), rect), save, name);
}

TexturePtr UIUtils::CaptureCamera(Node& camera, Rect rect, Name name) {
    return Keep(CropScreen(Renderer::Capture(camera), rect), true, name);
}

Routine UIUtils::CaptureCorvaneScreenShot(Ref<Node> element, std::string name) {
    co_await EndOfFrame();
    // The element may be destroyed while the routine waits for the end of the frame; then nothing
    // is captured.
    if (element) CaptureCorvaneScreenShot(GetScreenCoordinates(*element), true, name);
}

Rect UIUtils::GetScreenCoordinates(const Node& element) {
    const auto fromBottomLeft = [](Vec2 world) {
        const Vec2 pixel = Screen::ToPixel(world);
        return Vec2(pixel.x, Screen::Size().height - pixel.y);
    };
    const Rect world = element.WorldRect();
    return Rect::FromCorners(fromBottomLeft(world.Min()), fromBottomLeft(world.Max()));
}

}  // namespace keepsake
