#include "engine/render/gl/GpuTexture.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/render/gl/YuvConverter.h"

namespace keepsake {

namespace {

/// Beyond it, the sprites of an atlas would run into each other.
constexpr int LastMipmapLevel = 2;

}  // namespace

GpuTexture::GpuTexture(Texture& source, YuvConverter& converter)
    : _source(source.weak_from_this()), _converter(converter) {
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Room for smaller levels only in a picture that is drawn small: the driver would set it aside for all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

GpuTexture::~GpuTexture() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_handle);
}

bool GpuTexture::Bind(int mipmapLevel) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Before the upload, when it is the first, so that the levels are made room for at once.
    if (mipmapLevel > 0 && !std::exchange(_isDrawnSmall, true))
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipmapLevel);
    const TexturePtr source = _source.lock();
    if (source->Version() != _version) Upload(*source);
    if (_size.Area() == 0) return false;
    _lastDrawn = Clock::RealTime();
    if (mipmapLevel > 0 && !std::exchange(_hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (_hasMipmaps) {
        // Left to itself, the filter would take the nearest level, which is often the blurrier one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, mipmapLevel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    return true;
}

void GpuTexture::BindAsTarget() {
    const TexturePtr source = _source.lock();
    const PixelSize size = source->Size();
    source->Clear();
    _version = source->Version();
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (size != _size || _coverage) Store(size, false, 0, size.height, nullptr);

    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("A texture of that size cannot be drawn into.");
}

bool GpuTexture::CanBeRemade() const {
    const TexturePtr source = _source.lock();
    return source && source->IsEncoded();
}

int64_t GpuTexture::Bytes() const {
    int64_t bytes = 0;
    for (int level = 0; level <= (_isDrawnSmall ? LastMipmapLevel : 0); ++level)
        bytes += int64_t{std::max(_size.width >> level, 1)} * std::max(_size.height >> level, 1);
    return _size.Area() == 0 ? 0 : bytes * (_coverage ? 1 : Bitmap::Channels);
}

void GpuTexture::Upload(Texture& source) {
    source.Decode();
    _version = source.Version();
    const PixelSize size = source.Size();
    const int firstChanged = std::exchange(source._firstChangedRow, 0);
    const int endChanged = std::exchange(source._endChangedRow, 0);

    if (source._pixels.empty()) {
        _size = {};
    } else if (source._format == Texture::Format::Coverage) {
        const bool whole = size != _size || !_coverage;
        const int first = whole ? 0 : firstChanged, end = whole ? size.height : endChanged;
        Store(size, true, first, end, source._pixels.data() + static_cast<size_t>(first) * size.width);
    } else if (source._format == Texture::Format::Yuv420 && YuvConverter::IsWorthwhile()) {
        Store(size, false, 0, size.height, nullptr);
        _converter.Convert(source._pixels.data(), size, _handle);
    } else if (source._format == Texture::Format::Yuv420) {
        std::vector<uint8_t>& rgba = _converter.ProcessorRoom();
        const int rowPixels = Texture::ConvertYuv(size, source._pixels.data(), rgba);
        if (rowPixels == 0) return Store({}, false, 0, 0, nullptr);
        Store(size, false, 0, size.height, rgba.data(), rowPixels);
    } else {
        const bool premultiplied = std::exchange(source._premultiplied, false);
        Bitmap bitmap = source.IsEncoded() ? Bitmap{size, std::exchange(source._pixels, {})} : source.ToBitmap();
        if (source._format == Texture::Format::Rgba && !premultiplied) Texture::Premultiply(bitmap.pixels);
        Store(bitmap.size, false, 0, bitmap.size.height, bitmap.pixels.data());
    }
}

void GpuTexture::Store(PixelSize size, bool coverage, int firstRow, int endRow, const uint8_t* rows, int rowPixels) {
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    if (size != _size || coverage != _coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.width, size.height, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        // Coverage in all four channels is premultiplied white, so text needs no shader of its own.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_RED : GL_GREEN);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_RED : GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
        _size = size;
        _coverage = coverage;
    }
    if (std::exchange(_hasMipmaps, false)) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!rows) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool padded = rowPixels > size.width;
    if (padded) glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size.width, endRow - firstRow, format, GL_UNSIGNED_BYTE, rows);
    if (padded) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace keepsake
