#include <gmock/gmock.h>

#include "engine/render/OpacityMap.h"

namespace keepsake {
namespace {

// The map keeps a bit for each block of 2 x 2 pixels, 64 to a word. A single see-through pixel, on either side of a
// word's border and at the far corner, is found by every area that reaches its block and by none that does not.
TEST(OpacityMaps, FindOneSeeThroughPixelAcrossTheWordsOfARow) {
    const PixelSize size{301, 7};
    constexpr int Side = 2;
    for (const auto& [holeX, holeY] : {std::pair{127, 3}, std::pair{128, 3}, std::pair{129, 0}, std::pair{300, 6}}) {
        Bitmap picture = Bitmap::Filled(size, Color::White());
        picture.pixels[(static_cast<size_t>(holeY) * size.width + holeX) * Bitmap::Channels + 3] = 254;
        OpacityMap map(size, picture.pixels.data());
        for (const auto& [y, height] : {std::pair{2, 2}, std::pair{0, 7}})
            for (int x = 0; x < size.width; x += 3)
                for (const int width : {0, 1, 2, 63, 64, 130}) {
                    // An area holds the blocks from its first pixel's to the one just past its end.
                    const auto reaches = [](int hole, int from, int length, int side) {
                        return hole / Side >= from / Side && hole / Side <= std::min(from + length, side - 1) / Side;
                    };
                    const bool seen = reaches(holeX, x, width, size.width) && reaches(holeY, y, height, size.height);
                    EXPECT_EQ(map.IsOpaque({x, y, width, height}), !seen)
                        << holeX << "," << holeY << " from " << x << "," << y << ", " << width << " wide";
                }
    }
    const Bitmap opaque = Bitmap::Filled(size, Color::White());
    EXPECT_TRUE(OpacityMap(size, opaque.pixels.data()).IsOpaque({0, 0, size.width, size.height}));
    EXPECT_FALSE(OpacityMap().IsOpaque({0, 0, 1, 1}));
}

}  // namespace
}  // namespace keepsake
