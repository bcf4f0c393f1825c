/*
 * Converts one YUV frame on the GPU and again on the processor, and compares the two pictures
 * channel by channel. glReadPixels reads whichever framebuffer is bound after Convert, so a
 * converter that left another one bound would fail here too.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/YuvConverter.h"
#include "tests/support/TestStage.h"

namespace keepsake {
namespace {

TEST(YuvConverter, AgreesWithTheProcessorAndLeavesTheTargetBound) {
    TestStage game;
    const OffscreenContext context;
    constexpr PixelSize Size{16, 4};
    // 64 bytes of luma and 32 of chroma, which has half the width and half the height: 96 in all.
    std::vector<uint8_t> yuv(Size.Area() * 3 / 2);
    for (size_t i = 0; i < yuv.size(); ++i) yuv[i] = 16 + i * 37 % 220;
    const TexturePtr frame = Texture::Blank(Size);

    YuvConverter converter;
    GpuTexture target(*frame, converter);
    target.BindAsTarget();
    GLint handle = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &handle);
    converter.Convert(yuv.data(), Size, handle);
    std::vector<uint8_t> drawn(Size.Area() * Bitmap::Channels);
    glReadPixels(0, 0, Size.width, Size.height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

    frame->SetPixels(Texture::Format::Yuv420, Size, yuv);
    const Bitmap expected = frame->ToBitmap();
    for (size_t i = 0; i < drawn.size(); ++i) ASSERT_NEAR(drawn[i], expected.pixels.at(i), 4) << i;
}

}  // namespace
}  // namespace keepsake
