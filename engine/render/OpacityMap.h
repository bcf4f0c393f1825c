#pragma once

#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace keepsake {

/// Remembers which parts of a picture let nothing through, after its pixels are gone.
class OpacityMap {
public:
    /// Of a picture with no opaque part.
    OpacityMap() = default;
    OpacityMap(PixelSize size, const uint8_t* rgba);

    bool IsOpaque(PixelRect area);

private:
    /// No wider than the padding around a sprite, so that its neighbours do not count.
    static constexpr int BlockSide = 2;

    bool Scan(PixelRect area) const;

    PixelSize _blocks;
    /// Empty when all of the picture is opaque.
    std::vector<uint8_t> _seeThrough;
    std::vector<std::pair<PixelRect, bool>> _answers;
};

}  // namespace keepsake
