#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"

namespace keepsake {
namespace {

// Large pictures are copied out of the decoder's block a megabyte at a time, each part handed back as it goes: every
// byte must still arrive, across the parts' borders and at the very end. The sizes leave a part and a page unfilled.
TEST(Bitmaps, DecodeLargePicturesWhole) {
    for (const PixelSize size : {PixelSize{1, 1}, PixelSize{701, 389}, PixelSize{1081, 1923}}) {
        Bitmap picture{size, std::vector<uint8_t>(size.Area() * Bitmap::Channels)};
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = i % Bitmap::Channels == 3 ? 255 : static_cast<uint8_t>(i * 2654435761u >> 13);
        const std::optional<Bitmap> decoded = Bitmap::Decode(picture.ToPng());
        ASSERT_TRUE(decoded) << size.width;
        EXPECT_EQ(decoded->size, size);
        EXPECT_TRUE(decoded->pixels == picture.pixels) << size.width;
    }
}

}  // namespace
}  // namespace keepsake
