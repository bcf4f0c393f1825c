/*
 * Holds a picture as a file or encoded bytes, as raw pixels, or as a function that paints it when
 * asked. An encoded picture is decoded at once by Decode, or in the background by StartDecoding,
 * and both ways end in Accept, which stores pixels and opacity. Its pixels can be let go and
 * decoded again, since the source stays until Clear. Changes to the content go through Touch,
 * which gives a new version, notes the changed part and drops the opacity. Decodings change the
 * texture on the main thread, and the background work touches nothing but its own result.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

extern "C" {
#include <libswscale/swscale.h>
}

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Background.h"

namespace keepsake {

namespace {

/// The colour converter works on this many pixels at once, and runs over the end of a row.
constexpr int ConverterStep = 16;
static_assert(Texture::YuvSlack >= ConverterStep);

/// Encoded pictures that may hold decoded pixels, in the order they were decoded. Only the main thread decodes into a
/// texture.
std::vector<std::weak_ptr<Texture>>& MaybeDecoded() {
    static std::vector<std::weak_ptr<Texture>> pictures;
    return pictures;
}

// One count for all textures, so that no two of them share a version; 0 is never given.
uint64_t NextVersion() {
    static uint64_t last = 0;
    return ++last;
}

// For 5 x 3 pixels: 60 bytes as RGBA, 15 as coverage, and 15 + 2 * 6 = 27 as YUV, whose chroma
// planes are 3 x 2.
size_t ByteCount(Texture::Format format, PixelSize size) {
    if (format == Texture::Format::Yuv420) return size.Area() + 2 * Texture::ChromaSize(size).Area();
    return size.Area() * (format == Texture::Format::Rgba ? Bitmap::Channels : 1);
}

std::optional<Bitmap> DecodeFrom(const Path& file, const std::string* bytes) {
    return bytes ? Bitmap::Decode(*bytes) : Bitmap::Decode(ReadFile(file).value_or(""));
}

Bitmap FromCoverage(PixelSize size, const std::vector<uint8_t>& coverage) {
    Bitmap bitmap = Bitmap::Filled(size, Color::White());
    for (size_t i = 0; i < coverage.size(); ++i) bitmap.pixels[i * Bitmap::Channels + 3] = coverage[i];
    return bitmap;
}

}  // namespace

Texture::Texture(std::string name) : _name(std::move(name)), _version(NextVersion()) {}

Texture::~Texture() {
    AwaitReaders();
}

// Must come before the pixels are freed or taken. The future is emptied as it is waited for, so a
// second call returns at once.
void Texture::AwaitReaders() {
    if (_pixelsRead.valid()) std::exchange(_pixelsRead, {}).wait();
}

// Nothing is read yet: the empty `_size` tells Size() to look in the file.
TexturePtr Texture::FromFile(Path file) {
    TexturePtr texture(new Texture(file.string()));
    texture->_file = std::move(file);
    return texture;
}

TexturePtr Texture::FromEncoded(std::string bytes, std::string name) {
    const auto size = Bitmap::SizeOf(bytes);
    if (!size) return nullptr;
    TexturePtr texture = Blank(*size, std::move(name));
    // Shared, so that a decoding in the background keeps the bytes when the texture drops them.
    texture->_encoded = std::make_shared<const std::string>(std::move(bytes));
    return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, std::string name) {
    TexturePtr texture = Blank({}, std::move(name));
    texture->SetPixels(Format::Rgba, bitmap.size, std::move(bitmap.pixels));
    return texture;
}

TexturePtr Texture::Blank(PixelSize size, std::string name) {
    TexturePtr texture(new Texture(std::move(name)));
    texture->_size = size;
    return texture;
}

PixelSize Texture::Size() const {
    if (!_size) {
        // Enough for a PNG, which spares reading a whole atlas page; a JPEG may hold its size further in.
        constexpr size_t HeaderBytes = 4096;
        std::string header(HeaderBytes, '\0');
        std::ifstream(_file, std::ios::binary).read(header.data(), HeaderBytes);
        _size = Bitmap::SizeOf(header);
        // A file without a readable size is remembered as 0 x 0, and not read again at every call.
        if (!_size) _size = Bitmap::SizeOf(ReadFile(_file).value_or("")).value_or(PixelSize{});
    }
    return *_size;
}

struct Texture::Decoding {
    /// Made on the other thread, and read once `finished` is ready. The pixels are premultiplied.
    struct Result {
        std::optional<Bitmap> picture;
        std::optional<OpacityMap> opacity;
    };

    std::shared_future<void> finished;
    // Held apart from the rest, so that the background work can finish writing it after the
    // texture has dropped the decoding.
    std::shared_ptr<Result> result = std::make_shared<Result>();
    std::vector<Callback<>> waiting;
};

void Texture::Premultiply(std::span<uint8_t> rgba) {
    for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += Bitmap::Channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 100 at alpha 130 is 13127 / 255 = 51, where plain
        // division gives 50. At alpha 0 the colour is lost, so this cannot be undone.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
    }
}

// Rounds up, so that an odd last column or row has its chroma too.
PixelSize Texture::ChromaSize(PixelSize size) {
    return {(size.width + 1) / 2, (size.height + 1) / 2};
}

// Expects the three planes one after another without padding. Returns the pixels in each row
// written, which may be more than the width, so the caller has to crop; 0 when there is no
// converter.
int Texture::ConvertYuv(PixelSize size, const uint8_t* yuv, std::vector<uint8_t>& rgba) {
    const PixelSize chroma = ChromaSize(size);
    const uint8_t* planes[4] = {yuv, yuv + size.Area(), yuv + size.Area() + chroma.Area()};
    const int strides[4] = {size.width, chroma.width, chroma.width};

    // A width of 1000 becomes 63 * 16 = 1008, which leaves room for the overrun in each row.
    const int rowPixels = (size.width + ConverterStep - 1) / ConverterStep * ConverterStep;
    // Every byte is written: growing it is the only clearing it gets.
    rgba.resize(static_cast<size_t>(rowPixels) * size.height * Bitmap::Channels);
    uint8_t* rows[4] = {rgba.data()};
    const int rowBytes[4] = {rowPixels * Bitmap::Channels};

    // A video's frames all have one size: the converter's tables are made once, not for every frame.
    thread_local std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter(nullptr, sws_freeContext);
    // The call either returns the context it is given or frees it and makes another, so the
    // pointer must give up ownership first.
    converter.reset(sws_getCachedContext(converter.release(), size.width, size.height, AV_PIX_FMT_YUV420P, size.width,
                                         size.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) return 0;
    sws_scale(converter.get(), planes, strides, 0, size.height, rows, rowBytes);
    return rowPixels;
}

void Texture::Preload(Callback<> done) {
    // Opacity outlives the pixels of an encoded picture, so one that was decoded and then let go
    // is not decoded again here. DecodeAheadOfUpload looks at the pixels instead, because it needs
    // them back.
    if (!_decoding && IsEncoded() && !_opacity && Renderer::IsDrawing()) StartDecoding();
    if (_decoding) return _decoding->waiting.push_back(std::move(done));
    // The same way as a decoding's, so that what follows does not depend on whether frames are drawn.
    if (done) RunInBackground(nullptr, std::move(done));
}

void Texture::DecodeAheadOfUpload() {
    if (!_decoding && IsEncoded() && _pixels.empty() && Renderer::IsDrawing()) StartDecoding();
}

// Asks without waiting. False also for a decoding that is finished but not yet accepted, which can
// be taken without delay.
bool Texture::IsBeingDecoded() const {
    return _decoding && _decoding->finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::StartDecoding() {
    auto decoding = std::make_shared<Decoding>();
    _decoding = decoding;
    decoding->finished = RunInBackground(
        [result = decoding->result, file = _file, bytes = _encoded] {
            result->picture = DecodeFrom(file, bytes.get());
            if (!result->picture) return;
            result->opacity.emplace(result->picture->size, result->picture->pixels.data());
            Premultiply(result->picture->pixels);
        },
        Callback<>::Unowned([decoding, weak = weak_from_this()] {
            const TexturePtr texture = weak.lock();
            // The texture may have been cleared, have taken the result early in Decode, or have
            // begun another decoding; then this result is not its concern. Those waiting are
            // called all the same.
            if (texture && texture->_decoding == decoding) texture->FinishDecoding();
            for (const Callback<>& done : std::exchange(decoding->waiting, {})) done();
        }));
}

void Texture::FinishDecoding() {
    // Taken off the texture first: on failure Accept calls Clear, which resets `_decoding`, while
    // the result is still needed here.
    const std::shared_ptr<Decoding> decoding = std::exchange(_decoding, nullptr);
    decoding->finished.wait();
    Accept(std::move(decoding->result->picture), std::move(decoding->result->opacity));
    // Accept marks the pixels as not premultiplied, but those from the background are. After a
    // failure there are none.
    _premultiplied = !_pixels.empty();
}

void Texture::SetPixels(Format format, PixelSize size, std::vector<uint8_t> pixels) {
    // Checked before Clear, so that a refused call leaves the texture as it was. The signs come
    // first, as two negative sides would give a positive area.
    if (size.width < 0 || size.height < 0 || pixels.size() != ByteCount(format, size))
        throw std::invalid_argument("The pixels do not match the texture's format and size.");
    Clear();
    _format = format;
    _size = size;
    _pixels = std::move(pixels);
    Touch({0, 0, size.width, size.height});
    if (format == Format::Yuv420) {
        // Room behind the last plane for the converter's overrun. Only the capacity grows, as the
        // size must stay what ByteCount gives.
        _pixels.reserve(_pixels.size() + YuvSlack);
        Renderer::VideoFrameSet(*this);
    }
}

void Texture::SetPixels(PixelRect area, const uint8_t* pixels) {
    const PixelSize size = Size();
    // Subtracting instead of adding keeps large values from overflowing: in a width of 1000, 20
    // pixels at x 990 are refused because 20 > 10.
    if (IsEncoded() || _format == Format::Yuv420 || _pixels.empty() || area.Empty() || area.x < 0 || area.y < 0 ||
        area.width > size.width - area.x || area.height > size.height - area.y)
        throw std::invalid_argument("That part of the texture cannot be overwritten.");
    // The source rows follow one another without gaps, while the target rows are a whole texture
    // width apart.
    const size_t depth = ByteCount(_format, {1, 1}), rowBytes = area.width * depth;
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&_pixels[(static_cast<size_t>(area.y + row) * size.width + area.x) * depth],
                    pixels + row * rowBytes, rowBytes);
    Touch(area);
}

// The size is known from now on, but the pixels are not made until something asks for them.
void Texture::SetPixelsOnDemand(PixelSize size, std::function<void(Texture&)> paint) {
    Clear();
    _size = size;
    _paint = std::move(paint);
}

void Texture::PaintIfAsked() {
    // Moved out before it runs: painting through SetPixels calls Clear, which would otherwise
    // destroy the function while it is running.
    if (_paint) std::exchange(_paint, nullptr)(*this);
}

void Texture::Clear() {
    AwaitReaders();
    _paint = nullptr;
    _decoding.reset();
    // The file is about to be forgotten, so a size that was never read becomes 0 x 0. A known size
    // is kept.
    if (!_size) _size.emplace();
    _file.clear();
    _encoded.reset();
    // Assigning a new vector gives the memory back, which clear() would not.
    _pixels = std::vector<uint8_t>();
    _premultiplied = _drawnSmall = false;
    _format = Format::Rgba;
    _changed.clear();
    Touch({});
}

std::vector<uint8_t> Texture::TakeVideoFrame() {
    AwaitReaders();
    // Taken before Clear, which would free the buffer. Other formats yield an empty vector and are
    // cleared as well.
    std::vector<uint8_t> pixels = _format == Format::Yuv420 ? std::exchange(_pixels, {}) : std::vector<uint8_t>();
    Clear();
    return pixels;
}

void Texture::Touch(PixelRect area) {
    constexpr size_t MostParts = 16;
    if (!area.Empty()) _changed.push_back(area);
    // The 17th part folds the list into one rectangle around them all, which may cover pixels that
    // did not change.
    if (_changed.size() > MostParts) {
        PixelRect all;
        for (const PixelRect& part : _changed) all = all.Union(part);
        _changed.assign(1, all);
    }
    _opacity.reset();
    _version = NextVersion();
}

Bitmap Texture::ToBitmap() const {
    const_cast<Texture*>(this)->PaintIfAsked();  // It is the same picture before and after.
    // Premultiplied pixels have lost colour, so the picture is decoded again from its source.
    if (_pixels.empty() || _premultiplied)
        return IsEncoded() ? DecodeFrom(_file, _encoded.get()).value_or(Bitmap{}) : Bitmap{};
    if (_format == Format::Yuv420) {
        Bitmap wide;
        const int rowPixels = ConvertYuv(Size(), _pixels.data(), wide.pixels);
        if (rowPixels == 0) return {};
        wide.size = {rowPixels, Height()};
        // A row of 1008 converted pixels is cut back to the 1000 that belong to the picture.
        return rowPixels == Width() ? wide : wide.Cropped({0, 0, Width(), Height()});
    }
    if (_format == Format::Coverage) return FromCoverage(Size(), _pixels);
    return {Size(), _pixels};
}

bool Texture::IsOpaque(const Rect& uv) {
    PaintIfAsked();
    // Looked at after painting, which may set the format. Video frames have no alpha, and coverage
    // is never taken for opaque.
    if (_format != Format::Rgba) return _format == Format::Yuv420 && !_pixels.empty();
    if (!_opacity) Decode();
    // For pixels that were set directly; the map is kept until Touch drops it.
    if (!_opacity) _opacity = _pixels.empty() ? OpacityMap() : OpacityMap(Size(), _pixels.data());
    const auto pixel = [](float fraction, int side) { return FloorToInt(Clamp01(fraction) * side); };
    const int left = pixel(uv.x, Width()), top = pixel(uv.y, Height());
    return _opacity->IsOpaque({left, top, pixel(uv.Max().x, Width()) - left, pixel(uv.Max().y, Height()) - top});
}

void Texture::Decode() {
    PaintIfAsked();
    // Waits for the decoding under way rather than doing the work twice.
    if (_decoding) return FinishDecoding();
    if (IsEncoded() && _pixels.empty()) Accept(DecodeFrom(_file, _encoded.get()));
}

void Texture::Accept(std::optional<Bitmap> decoded, std::optional<OpacityMap> opacity) {
    if (!decoded) {
        // Clear forgets the source, so a broken picture is reported once and not tried again.
        Clear();
        return Log::Error("The picture '" + _name + "' is missing or corrupt.");
    }
    _size = decoded->size;
    _pixels = std::move(decoded->pixels);
    _premultiplied = false;
    // The version stays as it is, because decoding does not change what the picture shows.
    _opacity = opacity ? std::move(opacity) : OpacityMap(*_size, _pixels.data());
    _decodedAt = Clock::RealTime();
    MaybeDecoded().push_back(weak_from_this());
}

std::vector<Texture::Decoded> Texture::DecodedAndNotUploaded() {
    std::vector<Decoded> decoded;
    std::set<const Texture*> listed;  // A picture decoded again is on the list again.
    // Clears the list on the way of pictures that are gone, were given other content, or have let
    // their pixels go.
    std::erase_if(MaybeDecoded(), [&](const std::weak_ptr<Texture>& weak) {
        TexturePtr picture = weak.lock();
        if (!picture || !picture->IsEncoded() || picture->_pixels.empty() || !listed.insert(picture.get()).second)
            return true;
        // Both are read before the pointer is moved into the entry, which leaves it null.
        const auto bytes = static_cast<int64_t>(picture->_pixels.size());
        const double decodedAt = picture->_decodedAt;
        decoded.push_back({std::move(picture), bytes, decodedAt});
        return false;
    });
    // A picture decoded twice keeps its earlier place in the list but has its later time, so the
    // list alone is not in order of time.
    std::ranges::sort(decoded, {}, &Decoded::decodedAt);
    return decoded;
}

void Texture::LetDecodedPixelsGo() {
    // Other textures have no source to get their pixels back from. The opacity stays, so IsOpaque
    // need not decode again.
    if (!IsEncoded()) return;
    _pixels = std::vector<uint8_t>();
    _premultiplied = false;
}

}  // namespace keepsake
