#pragma once

#include <array>
#include <functional>

#include "engine/render/Texture.h"
#include "engine/render/gl/UploadThread.h"

namespace keepsake {

/// The copy of a `Texture` that lives in the graphics context, with premultiplied alpha.
class GpuTexture {
public:
    /// The units of a video frame's two colour planes, `ChromaUnit` and the next; materials count their pictures'
    /// from 1.
    static constexpr int ChromaUnit = 14;

    /// The byte order of textures that are drawn into: the driver's own where it has one, as long as it can draw into
    /// it. Needs a current context.
    static unsigned TargetOrder();

    explicit GpuTexture(Texture& source);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    bool IsOrphan() const { return _source.expired(); }
    TexturePtr Source() const { return _source.lock(); }
    /// What the last `Bind` did with a new video frame.
    enum class VideoFrame { None, Stored, Waiting };

    /// Binds it to the active unit, brought up to date. False when there is no picture. Where `videoMayWait`, a new
    /// video frame is left for a later `Bind` if the one before is still there to be shown.
    bool Bind(int mipmapLevel = 0, bool videoMayWait = false);
    VideoFrame LastVideoFrame() const { return _videoFrame; }
    /// Whether, as last bound, it holds a video frame's planes, its own texture the brightness: its programs turn them
    /// into colours as they sample them, rather than the processor as it is uploaded.
    bool HasPlanes() const { return _planes; }
    /// Starts storing the video frame just set on `uploads`' thread, into planes of its own, when a frame of that size
    /// is shown already; the next `Bind` shows it, once stored. Otherwise `Bind` stores it itself.
    void StoreAhead(Texture& source, UploadThread& uploads);
    /// Paints the source now if it waits to be painted until drawn, as a video may.
    void PaintAhead();
    /// Its smaller levels are made with its next upload, or at once if it has been uploaded without them; and so are
    /// those of the source's later copies.
    void WillBeDrawnSmall();
    /// Makes it the framebuffer. What is drawn then becomes the texture's picture.
    void BindAsTarget();
    /// Of the picture and the room for its smaller levels.
    int64_t Bytes() const;
    /// What a copy of `source` will hold once it is first uploaded, with room for smaller levels where it is drawn
    /// small.
    static int64_t BytesOnUpload(const Texture& source, bool drawnSmall);
    /// Whether its picture can be had again from a file or from encoded bytes, so that this copy may go meanwhile.
    bool CanBeRemade() const;
    /// In real seconds; 0 before it is first drawn.
    double LastDrawn() const { return _lastDrawn; }

private:
    static int64_t BytesOf(PixelSize size, int depth, int smallerLevels);
    /// Halves `rowCount` rows of premultiplied pixels, `width` wide, as the software driver would; of odd sides, the
    /// last row or column is left out. `half` may be `rows`.
    static void HalveRows(const uint8_t* rows, int width, int rowCount, uint8_t* half);
    void Upload(Texture& source);
    void StorePlanes(PixelSize size, const uint8_t* yuv);
    /// Waits for the frame stored ahead, and shows it if it is still the source's picture.
    void TakeStoredAhead(uint64_t sourceVersion);
    /// Lets the bitmap's rows go as they are stored: it is not read after.
    void StoreWithSmallerLevels(Bitmap& bitmap);
    void CopyToNewRoom();
    /// Into room with smaller levels, from the encoded picture; false, with the room as it was, if it cannot be read
    /// so.
    bool ReadAgainWithLevels();
    void MakeRoomWithLevels(PixelSize size);
    /// From the rows of the picture that `rowsAt` gives, a band at a time.
    void StoreLevels(const std::function<const uint8_t*(int first, int rowCount)>& rowsAt);
    /// One band of `StoreLevels`, its rows from `first` on, halved through `half`, which holds `HalfBandBytes`.
    void StoreBand(int first, int rowCount, const uint8_t* rows, uint8_t* half);
    size_t HalfBandBytes() const;
    /// A texture of the same parameters without its picture, for one whose room is fixed.
    void Remake();
    /// Makes room of that size and kind, if it has none, and then stores that part of `pixels`, a whole picture's. No
    /// pixels only makes room.
    void Store(PixelSize size, bool coverage, PixelRect part, const uint8_t* pixels);
    void MakeTargetRoom(PixelSize size);

    std::weak_ptr<Texture> _source;
    unsigned _handle = 0, _framebuffer = 0;
    /// Of a video frame: its colour planes.
    std::array<unsigned, 2> _chroma{};
    /// Where a video frame is stored ahead while the one before is shown: brightness and colour planes, of that size.
    std::array<unsigned, 3> _ahead{};
    PixelSize _aheadSize;
    /// Ready once the frame of that version is stored ahead.
    std::shared_future<void> _storing;
    uint64_t _storingVersion = 0;
    uint64_t _version = 0;
    double _lastDrawn = 0;
    /// Empty while there is no picture.
    PixelSize _size;
    bool _coverage = false, _planes = false;
    VideoFrame _videoFrame = VideoFrame::None;
    /// Its room was made to be drawn into.
    bool _target = false;
    /// Room made once and for all, for the picture and its smaller levels.
    bool _hasStorage = false;
    int _smallerLevels = 0;
    /// Once it is, it keeps its smaller levels.
    bool _isDrawnSmall;
};

}  // namespace keepsake
