/*
 * Asks the device for a smaller resolution with the screen's own shape. Memory picks a level, the
 * level picks a design size, and that is fitted to the screen. The fitted size is chosen once and
 * kept in `_scale`; later calls, such as those on resuming, ask for it again.
 */
#include "framework/ui/screen/CorvaneDynamicSetResolution.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneDynamicSetResolution);

namespace {

constexpr int MegabytesPerLevel = 1024;

}  // namespace

void CorvaneDynamicSetResolution::Bind(Binder& layout) {
    layout.Value("designList", _designList);
}

void CorvaneDynamicSetResolution::CheckRAMRunLevel(int megabytes) {
    // Taking 1 off keeps a full gigabyte in the lower level: 2048 MB gives 2 (`RAM1G`), 2049 gives
    // 3 (`RAM2G`).
    const auto level = static_cast<RAMRunLevel>(std::max(megabytes - 1, 0) / MegabytesPerLevel + 1);
    if (level <= RAMRunLevel::RAM3G) _ramLevel = level;
    const Vec2 design = _designList.at(static_cast<size_t>(_ramLevel));
    _design = {TruncateToInt(design.x), TruncateToInt(design.y)};
    Log::Info(Format(">>> RAM Level {0} / {1}", megabytes, _ramLevel));
    Log::Info(Format(">>> DesignWidth {0} DesignHeight {1}", _design.width, _design.height));
}

void CorvaneDynamicSetResolution::SetDesignContentScale() {
    _doDesignContentScale = true;
    CheckRAMRunLevel();
    const PixelSize screen = Screen::Size();
    // Only an empty `_scale` is filled, so a screen that is already lowered is not taken as the
    // measure for a new size.
    if (const PixelSize fitted = DesignFittedTo(screen); _scale == PixelSize{} && fitted.width < screen.width)
        _scale = fitted;
    if (_scale.width <= 0 || _scale.height <= 0) return;

    // A device ignores a request for the resolution it believes it has, so no two in a row are the same.
    _scale.width += _scale.width % 2 == 0 ? 1 : -1;
    Log::Info(Format("Force lower resolution. Target resolution: {0} {1}  Current resolution: {2} {3}", _scale.width,
                     _scale.height, screen.width, screen.height));
    Screen::SetSize(_scale);
}

/// The design size, widened or made taller until it has the screen's shape.
PixelSize CorvaneDynamicSetResolution::DesignFittedTo(PixelSize screen) const {
    // A design of 1280 by 720 becomes 1600 by 720 on a screen of 2400 by 1080, and 1280 by 960 on
    // one of 2048 by 1536.
    return {std::max(_design.width, FloorToInt(1.0 * _design.height * screen.width / screen.height)),
            std::max(_design.height, FloorToInt(1.0 * _design.width * screen.height / screen.width))};
}

void CorvaneDynamicSetResolution::OnApplicationPause(bool paused) {
    if (!paused && _doDesignContentScale) SetDesignContentScale();
}

}  // namespace keepsake
