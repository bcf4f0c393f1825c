#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuProgram.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/UploadThread.h"

namespace keepsake {

/// All that lives in the graphics context, and the calls that draw batches with it.
class Gpu {
public:
    /// Copies of pictures that can be decoded again stay after they were last drawn while all the copies together hold
    /// no more than this; beyond it, those drawn longest ago go first. Software OpenGL keeps them in the process's own
    /// memory. Pixels decoded ahead of an upload count as copies too, from when they were decoded.
    static constexpr int64_t KeptBytes = int64_t{64} << 20;
    /// What was drawn this recently stays in any case, so that what is on the screen is not decoded again. Short
    /// enough that the pictures of the screen just left go while the next one's come in: at 5 s the splash, the
    /// loading screen and home were all held at once when home opened.
    static constexpr double IdleSeconds = 2;

    /// Uses the window's context when there is a window.
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    /// Chooses where to draw, and clears it. Null is the window. In a frame, as against a picture of the stage as it
    /// stands, a video frame may wait: see `Apply`.
    void Begin(Texture* target, PixelSize size, Color background, bool isFrame);
    void Draw(const Batcher& batcher, float pixelsPerUnit);
    /// Whether the last drawing left a video frame for the next, which must then be drawn even if nothing else changed.
    bool VideoFrameWaits() const { return _videoFrameWaits; }
    /// What has been drawn, from row 0 on.
    Bitmap ReadPixels() const;
    Renderer::TextureMemory HeldTextures() const;
    /// Starts storing a video frame just set on the upload thread, where there is one and it has a copy of that
    /// texture already.
    void StoreAhead(Texture& texture);
    /// Before a frame is batched: the videos of the frame before that wait to be painted until drawn are painted now,
    /// so that their frames are stored ahead while the batching goes on.
    void PaintVideosAhead();
    /// What has been drawn so far has left the screen for good: see `Renderer::ScreenLeft`.
    void ScreenLeft();

private:
    void SetUpVertexBuffer();
    bool Apply(const Batcher::Batch& batch, float pixelsPerUnit);
    void SetParameters(GpuProgram& program, const Material& material);
    /// Keeps what the batcher is about to draw.
    void ReleaseIdleCopies(const Batcher& batcher);
    GpuTexture& CopyOf(Texture& texture);

    std::optional<OffscreenContext> _context;
    /// Stores video frames as they are set, where the context can be shared; otherwise they are stored as drawn.
    std::unique_ptr<UploadThread> _uploads;
    std::map<const Texture*, GpuTexture> _textures;
    /// By shader, and whether it rounds corners and takes a video frame's planes.
    std::map<std::tuple<const Shader*, bool, bool>, GpuProgram> _programs;
    TexturePtr _white;
    unsigned _vertexBuffer = 0, _vertexArray = 0;
    PixelSize _targetSize;
    bool _isFrame = false, _videoFrameStored = false, _videoFrameWaits = false;
    /// Pictures with copies of either kind when the screen was left, which the next drawing lets go unless it draws
    /// them, whatever all the copies hold.
    std::vector<std::weak_ptr<Texture>> _left;
    /// The textures of the videos in the last frame, never followed before they are looked up among the copies.
    std::vector<const Texture*> _videosShown;
};

}  // namespace keepsake
