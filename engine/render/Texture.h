#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/OpacityMap.h"

namespace keepsake {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn, shared by all who show it. Making one is cheap and needs no graphics context: it is
/// decoded and uploaded when first drawn. A missing or corrupt picture is logged once and draws nothing.
///
/// Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// How `Pixels` are laid out, always top row first and with no padding.
    enum class Format {
        Rgba,
        /// One byte a pixel, drawn as white of that alpha.
        Coverage,
        /// Video, BT.601 in limited range: the Y plane, then U and V at half the size, rounded up.
        Yuv420,
    };

    Texture(const Texture&) = delete;
    ~Texture();

    static TexturePtr FromFile(Path file);
    /// From PNG or JPEG bytes. Null, with nothing logged, when their header is neither.
    static TexturePtr FromEncoded(std::string bytes, std::string name = {});
    static TexturePtr FromBitmap(Bitmap bitmap, std::string name = {});
    /// Draws nothing until it is given pixels, or is rendered into (see `Renderer::RenderTo`).
    static TexturePtr Blank(PixelSize size = {}, std::string name = {});

    const std::string& Name() const { return _name; }
    PixelSize Size() const;
    int Width() const { return Size().width; }
    int Height() const { return Size().height; }

    /// Decodes on another thread, so that the first frame that shows it does not stall, and calls `done` in a later
    /// frame, once it is decoded; a frame that draws it before then waits for the decoding. Where no frames are drawn
    /// (see `Renderer::IsDrawing`) it only calls `done`, at the same point.
    void Preload(Callback<> done = nullptr);
    /// For the renderer, which has no copy of it: starts decoding, as `Preload` does the first time, the pixels that an
    /// earlier upload dropped, once that copy was let go.
    void DecodeAheadOfUpload();
    /// Whether a `Preload` is still decoding it on another thread.
    bool IsBeingDecoded() const;
    /// Whether it has been decoded since it last changed, so that `IsOpaque` can answer without decoding.
    bool IsDecoded() const { return _opacity.has_value(); }

    /// Bytes that `Format::Yuv420` pixels should have room for past their end, which the colour converter may read:
    /// pixels given with less are moved into room that has it.
    static constexpr size_t YuvSlack = 16;
    /// Of each of the two colour planes of `Format::Yuv420` pixels, which follow the brightness of each pixel.
    static PixelSize ChromaSize(PixelSize size);

    /// Encoded pictures whose decoded pixels wait for an upload that may never come, as for a form made ahead and
    /// never shown, with the bytes they hold and when they were decoded.
    struct Decoded {
        TexturePtr picture;
        int64_t bytes;
        double decodedAt;
    };
    static std::vector<Decoded> DecodedAndNotUploaded();
    /// Lets the decoded pixels of an encoded picture go, as an upload does; they are decoded again when needed.
    void LetDecodedPixelsGo();

    /// Replaces the picture, as for each frame of a video. Throws when the bytes do not match format and size.
    void SetPixels(Format format, PixelSize size, std::vector<uint8_t> pixels);
    /// Overwrites a part of an RGBA or coverage picture.
    void SetPixels(PixelRect area, const uint8_t* pixels);
    /// Replaces the picture by one that is costly to make and may never be seen. If it is drawn or read, `paint` is
    /// called first, once, to set the pixels.
    void SetPixelsOnDemand(PixelSize size, std::function<void(Texture&)> paint);
    /// Draws nothing again.
    void Clear();
    /// As `Clear`, handing back the pixels of a video frame, if it held one, to be decoded into again.
    std::vector<uint8_t> TakeVideoFrame();
    /// Decodes or converts as needed; empty for a blank or corrupt picture and for one that was rendered into.
    Bitmap ToBitmap() const;

    /// Whether nothing shows through anywhere in that area. Decodes if need be.
    bool IsOpaque(const Rect& uv);
    /// Whether it was made from PNG or JPEG, and so never changes.
    bool IsEncoded() const { return !_file.empty() || _encoded; }
    /// Changes with the picture, and differs between textures.
    uint64_t Version() const { return _version; }

private:
    friend class GpuTexture;

    explicit Texture(std::string name);

    /// Of a `Preload`: its result, and whom to tell when it is taken.
    struct Decoding;

    /// Multiplies each colour by its alpha, as the graphics context keeps them.
    static void Premultiply(std::span<uint8_t> rgba);
    /// Converts `Format::Yuv420` pixels into RGBA rows of the width it returns, which may be wider than the picture, or
    /// returns 0 when it cannot. The room in `rgba` is kept when it is large enough, and is not cleared first.
    static int ConvertYuv(PixelSize size, const uint8_t* yuv, std::vector<uint8_t>& rgba);

    void Touch(PixelRect area);
    /// Before its pixels change or go: until a video frame stored on another thread has been read.
    void AwaitReaders();
    /// The pixels of an encoded picture are dropped once uploaded; this brings them back, or takes them from the
    /// decoding under way.
    void Decode();
    void StartDecoding();
    void FinishDecoding();
    void PaintIfAsked();
    void Accept(std::optional<Bitmap> decoded, std::optional<OpacityMap> opacity = {});

    std::string _name;
    Path _file;
    std::shared_ptr<const std::string> _encoded;
    std::function<void(Texture&)> _paint;
    mutable std::optional<PixelSize> _size;
    Format _format = Format::Rgba;
    std::vector<uint8_t> _pixels;
    /// Ready once nothing on another thread reads `_pixels` any longer.
    std::shared_future<void> _pixelsRead;
    /// Of an encoded picture decoded on another thread, which did that too, so that its upload has less to do.
    bool _premultiplied = false;
    /// Whether a copy of it in the graphics context has been drawn small, so that the next copies are made with their
    /// smaller levels from the start.
    bool _drawnSmall = false;
    /// By the game's clock, when an encoded picture's pixels were last decoded.
    double _decodedAt = 0;
    /// The parts that have changed since the last upload: a few, or one that holds them all.
    std::vector<PixelRect> _changed;
    /// Also stands for "decoded since it last changed": it is made along with the pixels, and kept after they go.
    std::optional<OpacityMap> _opacity;
    std::shared_ptr<Decoding> _decoding;
    uint64_t _version;
};

}  // namespace keepsake
