#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/device/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

KEEPSAKE_ENUM(RAMRunLevel, Default, RAM5M, RAM1G, RAM2G, RAM3G);

/// Lowers the screen's resolution to a design size that suits the device's memory.
///
/// In a layout: `designList`, a size for each `RAMRunLevel`.
class CorvaneDynamicSetResolution final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    RAMRunLevel RAMLevel() const { return _ramLevel; }
    /// Chooses the level and its design size. With more than 4 GB the level stays as it is.
    void CheckRAMRunLevel(int megabytes = Device::MemoryMegabytes());
    /// Fits the design size to the screen's shape and, if that is smaller, switches to it: now, and after every pause.
    void SetDesignContentScale();

protected:
    void OnApplicationPause(bool paused) override;

private:
    PixelSize DesignFittedTo(PixelSize screen) const;

    std::vector<Vec2> _designList;
    RAMRunLevel _ramLevel = RAMRunLevel::Default;
    PixelSize _design, _scale;
    bool _doDesignContentScale = false;
};

}  // namespace keepsake
