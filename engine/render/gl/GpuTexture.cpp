#include "engine/render/gl/GpuTexture.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
// The extensions are declared in the core header's types, so they come after it.
#include <GLES2/gl2ext.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/PngReader.h"

namespace keepsake {

namespace {

/// Beyond it, the sprites of an atlas would run into each other.
constexpr int LastMipmapLevel = 2;

/// Of a picture drawn small: while both of its sides can still be halved.
int SmallerLevelsOf(PixelSize size) {
    int levels = 0;
    while (levels < LastMipmapLevel && std::min(size.width, size.height) >> levels >= 2) ++levels;
    return levels;
}

/// Of a video frame: its brightness and its two colour planes.
int64_t PlaneBytes(PixelSize size) {
    return static_cast<int64_t>(size.Area() + 2 * Texture::ChromaSize(size).Area());
}

/// Rows of the picture at a time that make its smaller levels, so that they need little room of their own.
constexpr int BandRows = 64;
static_assert(BandRows % (1 << LastMipmapLevel) == 0);

/// A picture first drawn large that holds this much is read again into its new room rather than copied beside its old
/// one, at about seven times the copy's cost on the main thread: at the tile sheet's size, holding both made the peak.
constexpr int64_t ReadAgainBytes = 10'000'000;

/// The byte order of textures that are drawn into, once a context has said which it can draw into.
GLenum targetOrder = 0;

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)))) return true;
    return false;
}

/// Coverage in all four channels is premultiplied white, so text needs no shader of its own.
void SpreadCoverage(bool coverage) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
}

void SetParameters(int smallerLevels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallerLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// Of a video frame's two colour planes: taken nearest, as the processor's conversion takes them.
void SetChromaParameters() {
    SetParameters(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace

void GpuTexture::HalveRows(const uint8_t* rows, int width, int rowCount, uint8_t* half) {
    constexpr int Channels = Bitmap::Channels;
    const size_t rowBytes = static_cast<size_t>(width) * Channels;
    for (int y = 0; y < rowCount / 2; ++y) {
        const uint8_t* top = rows + 2 * y * rowBytes;
        const uint8_t* bottom = top + rowBytes;
        for (int x = 0; x < width / 2; ++x, top += 2 * Channels, bottom += 2 * Channels)
            for (int channel = 0; channel < Channels; ++channel) {
                // Each row's pair first, rounding up, as the software driver's filter does: (s + 2) / 4 of the four
                // would differ from its own levels by one in a third of the bytes.
                const int upper = (top[channel] + top[channel + Channels] + 1) / 2;
                const int lower = (bottom[channel] + bottom[channel + Channels] + 1) / 2;
                *half++ = static_cast<uint8_t>((upper + lower + 1) / 2);
            }
    }
}

GpuTexture::GpuTexture(Texture& source) : _source(source.weak_from_this()), _isDrawnSmall(source._drawnSmall) {
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    SetParameters(0);
}

GpuTexture::~GpuTexture() {
    if (_storing.valid()) _storing.wait();
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_handle);
    glDeleteTextures(_chroma.size(), _chroma.data());
    glDeleteTextures(_ahead.size(), _ahead.data());
}

// A copy first made without its smaller levels and then drawn small is copied into new room, and for a while holds
// both. A picture drawn small once, such as an atlas page, most likely is again when it is shown again.
void GpuTexture::WillBeDrawnSmall() {
    _isDrawnSmall = true;
    if (const TexturePtr source = _source.lock()) source->_drawnSmall = true;
}

void GpuTexture::StoreAhead(Texture& source, UploadThread& uploads) {
    const PixelSize size = source.Size();
    if (!_planes || size != _size || source._format != Texture::Format::Yuv420 || source._pixels.empty()) return;
    // Frames set faster than they are drawn: the one not shown yet is stored over.
    if (_storing.valid()) _storing.wait();
    const PixelSize chroma = Texture::ChromaSize(size);
    if (!_ahead[0] || size != _aheadSize) {
        glDeleteTextures(_ahead.size(), _ahead.data());
        glGenTextures(_ahead.size(), _ahead.data());
        for (const unsigned plane : _ahead) {
            glBindTexture(GL_TEXTURE_2D, plane);
            plane == _ahead[0] ? SetParameters(0) : SetChromaParameters();
            const PixelSize side = plane == _ahead[0] ? size : chroma;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side.width, side.height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        }
        _aheadSize = size;
    }
    const uint8_t* yuv = source._pixels.data();
    _storing = uploads.Store({{_ahead[0], size, yuv},
                              {_ahead[1], chroma, yuv + size.Area()},
                              {_ahead[2], chroma, yuv + size.Area() + chroma.Area()}});
    _storingVersion = source.Version();
    source._pixelsRead = _storing;
}

void GpuTexture::PaintAhead() {
    if (const TexturePtr source = _source.lock(); source && source->Version() != _version) source->PaintIfAsked();
}

void GpuTexture::TakeStoredAhead(uint64_t sourceVersion) {
    std::exchange(_storing, {}).wait();
    if (sourceVersion != _storingVersion || !_planes || _size != _aheadSize) return;
    std::swap(_handle, _ahead[0]);
    std::swap(_chroma[0], _ahead[1]);
    std::swap(_chroma[1], _ahead[2]);
    _version = _storingVersion;
    glBindTexture(GL_TEXTURE_2D, _handle);
}

bool GpuTexture::Bind(int mipmapLevel, bool videoMayWait) {
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (mipmapLevel > 0) WillBeDrawnSmall();
    const TexturePtr source = _source.lock();
    if (source->Version() != _version) source->PaintIfAsked();
    // Also one painted just now.
    if (_storing.valid()) TakeStoredAhead(source->Version());
    const bool drawnInDriversOrder = _target && targetOrder == GL_BGRA_EXT;
    const bool wantsSmallerLevels = _isDrawnSmall && !_hasStorage && !_coverage && !_planes;
    _videoFrame = VideoFrame::None;
    if (source->Version() != _version) {
        const bool videoFrame = source->_format == Texture::Format::Yuv420 && !source->_pixels.empty();
        if (videoFrame && videoMayWait && _planes) {
            _videoFrame = VideoFrame::Waiting;
        } else {
            Upload(*source);
            if (videoFrame) _videoFrame = VideoFrame::Stored;
        }
    } else if (_size.Area() > 0 && (drawnInDriversOrder || wantsSmallerLevels)) {
        CopyToNewRoom();
    }
    if (_size.Area() == 0) return false;
    _lastDrawn = Clock::RealTime();
    if (_planes) {
        GLint unit = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        for (int i = 0; i < std::ssize(_chroma); ++i) {
            glActiveTexture(GL_TEXTURE0 + ChromaUnit + i);
            glBindTexture(GL_TEXTURE_2D, _chroma[i]);
        }
        glActiveTexture(unit);
    }
    if (_smallerLevels > 0) {
        // Left to itself, the filter would take the nearest level, which is often the blurrier one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, mipmapLevel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
    return true;
}

void GpuTexture::BindAsTarget() {
    const TexturePtr source = _source.lock();
    if (_storing.valid()) TakeStoredAhead(0);
    const PixelSize size = source->Size();
    source->Clear();
    _version = source->Version();
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (size != _size || !_target) MakeTargetRoom(size);

    if (!_framebuffer) glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && targetOrder == GL_BGRA_EXT) {
        targetOrder = GL_RGBA;
        MakeTargetRoom(size);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("A texture of that size cannot be drawn into.");
}

// The software driver spends about a quarter less of the main thread on a frame drawn in its own byte order than on one
// drawn in RGBA. Reading the picture back converts it, and it is turned to RGBA before it is sampled.
void GpuTexture::MakeTargetRoom(PixelSize size) {
    if (_hasStorage) Remake();
    const GLenum order = TargetOrder();
    glTexImage2D(GL_TEXTURE_2D, 0, order == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA8, size.width, size.height, 0, order,
                 GL_UNSIGNED_BYTE, nullptr);
    SpreadCoverage(false);
    _size = size;
    _coverage = _planes = false;
    _target = true;
}

unsigned GpuTexture::TargetOrder() {
    if (targetOrder == 0) targetOrder = HasExtension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
    return targetOrder;
}

bool GpuTexture::CanBeRemade() const {
    const TexturePtr source = _source.lock();
    return source && source->IsEncoded();
}

int64_t GpuTexture::BytesOf(PixelSize size, int depth, int smallerLevels) {
    if (size.Area() == 0) return 0;
    int64_t bytes = 0;
    for (int level = 0; level <= smallerLevels; ++level)
        bytes += int64_t{std::max(size.width >> level, 1)} * std::max(size.height >> level, 1);
    return bytes * depth;
}

int64_t GpuTexture::Bytes() const {
    if (_planes) return PlaneBytes(_size) + (_ahead[0] ? PlaneBytes(_aheadSize) : 0);
    return BytesOf(_size, _coverage ? 1 : Bitmap::Channels, _smallerLevels);
}

int64_t GpuTexture::BytesOnUpload(const Texture& source, bool drawnSmall) {
    if (!source.IsEncoded() && source._pixels.empty() && !source._paint) return 0;
    const PixelSize size = source.Size();
    switch (source._format) {
        case Texture::Format::Yuv420: return PlaneBytes(size);
        case Texture::Format::Coverage: return BytesOf(size, 1, 0);
        case Texture::Format::Rgba:
            return BytesOf(size, Bitmap::Channels, drawnSmall || source._drawnSmall ? SmallerLevelsOf(size) : 0);
    }
    return 0;
}

void GpuTexture::Upload(Texture& source) {
    source.Decode();
    _version = source.Version();
    const PixelSize size = source.Size();
    const std::vector<PixelRect> changed = std::exchange(source._changed, {});

    if (source._pixels.empty()) {
        _size = {};
    } else if (source._format == Texture::Format::Coverage) {
        // New glyphs change a few small parts of a large page.
        if (size != _size || !_coverage)
            Store(size, true, {0, 0, size.width, size.height}, source._pixels.data());
        else
            for (const PixelRect& part : changed) Store(size, true, part, source._pixels.data());
    } else if (source._format == Texture::Format::Yuv420) {
        StorePlanes(size, source._pixels.data());
    } else {
        const bool premultiplied = std::exchange(source._premultiplied, false);
        Bitmap bitmap = source.IsEncoded() ? Bitmap{size, std::exchange(source._pixels, {})} : source.ToBitmap();
        if (source._format == Texture::Format::Rgba && !premultiplied) Texture::Premultiply(bitmap.pixels);
        if (_isDrawnSmall) return StoreWithSmallerLevels(bitmap);
        // A band at a time, each let go once stored: a large picture is not held twice, as pixels and as its copy,
        // at the moment it comes in.
        Store(size, false, {}, nullptr);
        for (int first = 0; first < size.height; first += BandRows) {
            const int rowCount = std::min(BandRows, size.height - first);
            Store(size, false, {0, first, size.width, rowCount}, bitmap.pixels.data());
            bitmap.ReleaseRows(first, rowCount);
        }
    }
}

// A video frame's planes are uploaded as they come from the decoder, 1.5 bytes a pixel rather than the 4 of its
// colours, and with no conversion: on a software context both would take the main thread about as long as the rest of a
// frame.
void GpuTexture::StorePlanes(PixelSize size, const uint8_t* yuv) {
    if (_hasStorage) Remake();
    const bool resized = size != _size || !_planes;
    if (!_chroma[0]) {
        glGenTextures(_chroma.size(), _chroma.data());
        for (const unsigned plane : _chroma) {
            glBindTexture(GL_TEXTURE_2D, plane);
            SetChromaParameters();
        }
    }
    const PixelSize chroma = Texture::ChromaSize(size);
    const auto store = [resized](unsigned plane, PixelSize side, const uint8_t* pixels) {
        glBindTexture(GL_TEXTURE_2D, plane);
        if (resized)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side.width, side.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, side.width, side.height, GL_RED, GL_UNSIGNED_BYTE, pixels);
    };
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    store(_chroma[0], chroma, yuv + size.Area());
    store(_chroma[1], chroma, yuv + size.Area() + chroma.Area());
    // The brightness last, so that the picture's own texture stays bound.
    store(_handle, size, yuv);
    _size = size;
    _coverage = _target = false;
    _planes = true;
}

// Room is made for all the levels at once: given one by one, they would each be stored apart first and then copied
// together. They are made here, a band of rows at a time, and never by the driver: its glGenerateMipmap compiles a
// shader with LLVM on a software context, for each kind of picture, 0.1 s and more on the calling thread, and what the
// compiler takes meanwhile comes on top of all that the game holds at that moment.
void GpuTexture::StoreWithSmallerLevels(Bitmap& bitmap) {
    const PixelSize size = bitmap.size;
    if (size != _size || !_hasStorage) {
        Remake();
        MakeRoomWithLevels(size);
    }
    const size_t rowBytes = static_cast<size_t>(size.width) * Bitmap::Channels;
    int stored = 0;
    StoreLevels([&](int first, int) {
        // The band before is stored with all its levels, and is let go as in `Upload`.
        bitmap.ReleaseRows(stored, first - stored);
        stored = first;
        return bitmap.pixels.data() + first * rowBytes;
    });
}

// A picture first drawn large is copied a band at a time from its room without levels, which it leaves only then. So is
// a picture drawn in the driver's order, into RGBA, before it is first sampled: the software driver's fast path for
// sampling such pictures gets some of their pixels wrong.
void GpuTexture::CopyToNewRoom() {
    if (_isDrawnSmall && !_target && BytesOf(_size, Bitmap::Channels, 0) >= ReadAgainBytes && ReadAgainWithLevels())
        return;
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    const unsigned without = std::exchange(_handle, 0);
    const PixelSize size = _size;
    Remake();
    if (_isDrawnSmall)
        MakeRoomWithLevels(size);
    else
        Store(size, false, {}, nullptr);

    std::vector<uint8_t> band(static_cast<size_t>(size.width) * BandRows * Bitmap::Channels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    StoreLevels([&](int first, int rowCount) {
        glReadPixels(0, first, size.width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        return band.data();
    });
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &without);
}

// A large picture that can be read again a row at a time is, straight into its new room once the old one is gone: the
// two are never held at once. For the tile sheet, first drawn small a few frames into the first level, they were 28 MB.
bool GpuTexture::ReadAgainWithLevels() {
    const TexturePtr source = _source.lock();
    if (!source || !source->IsEncoded() || source->_format != Texture::Format::Rgba) return false;
    const std::string file = source->_encoded ? std::string() : ReadFile(source->_file).value_or("");
    const std::string_view bytes = source->_encoded ? std::string_view(*source->_encoded) : file;
    size_t rowBytes = 0;
    std::vector<uint8_t> band, half;
    bool started = false;
    const auto start = [&](PixelSize size) {
        // Only a picture that the reader takes gets this far, so that any other keeps its old room.
        started = true;
        Remake();
        MakeRoomWithLevels(size);
        rowBytes = static_cast<size_t>(size.width) * Bitmap::Channels;
        band.resize(rowBytes * BandRows);
        half.resize(HalfBandBytes());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    };
    const auto row = [&](int y, const uint8_t* rgba) {
        std::copy_n(rgba, rowBytes, band.data() + y % BandRows * rowBytes);
        const int first = y / BandRows * BandRows, rowCount = y + 1 - first;
        if (rowCount < BandRows && y + 1 < _size.height) return;
        const std::span rows(band.data(), rowCount * rowBytes);
        Texture::Premultiply(rows);
        StoreBand(first, rowCount, rows.data(), half.data());
    };
    if (ReadPlainPng(bytes, start, row)) return true;
    // Damaged after all, once its old room was gone: the general decoder tries, or it is left empty.
    if (started) Upload(*source);
    return started;
}

void GpuTexture::MakeRoomWithLevels(PixelSize size) {
    _smallerLevels = SmallerLevelsOf(size);
    glTexStorage2D(GL_TEXTURE_2D, _smallerLevels + 1, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, _smallerLevels);
    _size = size;
    _hasStorage = true;
}

void GpuTexture::StoreLevels(const std::function<const uint8_t*(int first, int rowCount)>& rowsAt) {
    std::vector<uint8_t> half(HalfBandBytes());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int first = 0; first < _size.height; first += BandRows) {
        const int rowCount = std::min(BandRows, _size.height - first);
        StoreBand(first, rowCount, rowsAt(first, rowCount), half.data());
    }
}

size_t GpuTexture::HalfBandBytes() const {
    return static_cast<size_t>(_size.width / 2) * (BandRows / 2) * Bitmap::Channels;
}

void GpuTexture::StoreBand(int first, int rowCount, const uint8_t* rows, uint8_t* half) {
    int width = _size.width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    for (int level = 1; level <= _smallerLevels; ++level) {
        // Each level's band is halved in place into the next.
        HalveRows(rows, width, rowCount, half);
        rows = half;
        width /= 2, rowCount /= 2, first /= 2;
        if (rowCount == 0) break;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    }
}

void GpuTexture::Remake() {
    glDeleteTextures(1, &_handle);
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    SetParameters(0);
    _hasStorage = false;
    _smallerLevels = 0;
    _coverage = _planes = _target = false;
    _size = {};
}

void GpuTexture::Store(PixelSize size, bool coverage, PixelRect part, const uint8_t* pixels) {
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    // The room made for a picture with its smaller levels is for good, and they would no longer match.
    if (_hasStorage) Remake();
    if (size != _size || coverage != _coverage || _planes || _target) {
        _planes = _target = false;
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.width, size.height, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        SpreadCoverage(coverage);
        _size = size;
        _coverage = coverage;
    }
    if (!pixels || part.Empty()) return;
    const size_t depth = coverage ? 1 : Bitmap::Channels;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (part.width < size.width) glPixelStorei(GL_UNPACK_ROW_LENGTH, size.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.width, part.height, format, GL_UNSIGNED_BYTE,
                    pixels + (static_cast<size_t>(part.y) * size.width + part.x) * depth);
    if (part.width < size.width) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace keepsake
