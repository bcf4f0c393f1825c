#pragma once

#include "engine/render/Texture.h"

namespace keepsake {

class YuvConverter;

/// The copy of a `Texture` that lives in the graphics context, with premultiplied alpha.
class GpuTexture {
public:
    GpuTexture(Texture& source, YuvConverter& converter);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    bool IsOrphan() const { return _source.expired(); }
    /// Binds it to the active unit, brought up to date. False when there is no picture.
    bool Bind(int mipmapLevel = 0);
    /// Makes it the framebuffer. What is drawn then becomes the texture's picture.
    void BindAsTarget();
    /// Of the picture and the room for its smaller levels.
    int64_t Bytes() const;
    /// Whether its picture can be had again from a file or from encoded bytes, so that this copy may go meanwhile.
    bool CanBeRemade() const;
    /// In real seconds; 0 before it is first drawn.
    double LastDrawn() const { return _lastDrawn; }

private:
    void Upload(Texture& source);
    /// `rows` are `rowPixels` wide, when that is given.
    void Store(PixelSize size, bool coverage, int firstRow, int endRow, const uint8_t* rows, int rowPixels = 0);

    std::weak_ptr<Texture> _source;
    YuvConverter& _converter;
    unsigned _handle = 0, _framebuffer = 0;
    uint64_t _version = 0;
    double _lastDrawn = 0;
    /// Empty while there is no picture.
    PixelSize _size;
    bool _coverage = false;
    bool _hasMipmaps = false;
    /// Once it is, it keeps room for the smaller levels.
    bool _isDrawnSmall = false;
};

}  // namespace keepsake
