#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/GpuProgram.h"

namespace keepsake {

/// Turns a video frame into RGB with a shader, once as it is uploaded, so that every material can show it as it would
/// any picture.
class YuvConverter {
public:
    YuvConverter() = default;
    YuvConverter(const YuvConverter&) = delete;
    ~YuvConverter();

    /// False where OpenGL is emulated in software: there the shader takes several times as long as `Texture::ToBitmap`.
    static bool IsWorthwhile();

    /// Draws `Texture::Format::Yuv420` pixels into an RGBA texture of that size. It may be called in the middle of
    /// drawing: it leaves the context as it found it.
    void Convert(const uint8_t* pixels, PixelSize size, unsigned targetTexture);
    /// Where the shader is not worthwhile, frames are converted on the processor into this, kept from frame to frame: a
    /// video's frames all have one size.
    std::vector<uint8_t>& ProcessorRoom() { return _processorRoom; }

private:
    void SetUp();
    void UploadPlanes(const uint8_t* pixels, PixelSize size);

    std::optional<GpuProgram> _program;
    std::array<unsigned, 3> _planes{};
    unsigned _framebuffer = 0, _vertexArray = 0, _vertexBuffer = 0;
    std::vector<uint8_t> _processorRoom;
};

}  // namespace keepsake
