#pragma once

#include <cstdint>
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

    static constexpr int WordBits = 64;

    PixelSize _blocks;
    int _wordsPerRow = 0;
    /// A bit for each block that lets something through, rows of whole words; empty when all of the picture is opaque.
    std::vector<uint64_t> _seeThrough;
    std::vector<std::pair<PixelRect, bool>> _answers;
};

}  // namespace keepsake
