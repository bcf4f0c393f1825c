#pragma once

#include <map>
#include <optional>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/YuvConverter.h"

namespace keepsake {

/// All that lives in the graphics context, and the calls that draw batches with it.
class Gpu {
public:
    /// Uses the window's context when there is a window.
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    /// Chooses where to draw, and clears it. Null is the window.
    void Begin(Texture* target, PixelSize size, Color background);
    void Draw(const Batcher& batcher, float pixelsPerUnit);
    /// What has been drawn, from row 0 on.
    Bitmap ReadPixels() const;
    Renderer::TextureMemory HeldTextures() const;

private:
    void SetUpVertexBuffer();
    bool Apply(const Batcher::Batch& batch, float pixelsPerUnit);
    void SetParameters(GpuProgram& program, const Material& material);
    GpuTexture& CopyOf(Texture& texture);

    std::optional<OffscreenContext> _context;
    YuvConverter _yuvConverter;
    std::map<const Texture*, GpuTexture> _textures;
    std::map<std::pair<const Shader*, bool>, GpuProgram> _programs;
    TexturePtr _white;
    unsigned _vertexBuffer = 0, _vertexArray = 0;
    PixelSize _targetSize;
};

}  // namespace keepsake
