/*
 * Switches the screen to a multiple of its size, saves the picture and switches back.
 */
#include "framework/ui/screen/CorvaneScreenShot.h"

#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneScreenShot);

void CorvaneScreenShot::Bind(Binder& layout) {
    layout.Value("path", _path);
    layout.Value("superSize", _superSize);
    layout.Action("Shot", &CorvaneScreenShot::Shot);
}

void CorvaneScreenShot::Shot() {
    if (_path.empty()) return Log::Error("Path IsNullOrEmpty");
    // The lengthened path is kept, so `GetPath` returns it afterwards.
    if (!_path.ends_with(".png")) _path += ".png";

    const PixelSize size = Screen::Size();
    // The longer side sets the limit: if `MaxSide` were 8192, a screen 1920 wide would get a
    // factor of at most 4. It never falls below 1.
    const int factor = std::max(1, std::min(_superSize, Bitmap::MaxSide / std::max(size.width, size.height)));
    Screen::SetSize({size.width * factor, size.height * factor});
    Guarded([this] { Renderer::SavePng(Folders::Current().home / _path); });
    Screen::SetSize(size);
}

}  // namespace keepsake
