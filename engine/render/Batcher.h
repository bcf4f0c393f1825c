#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/PackedColor.h"

namespace keepsake {

/// Turns a draw order into one vertex buffer and as few draw calls as it can. It leaves out what is off screen or
/// behind something large and opaque, and lets a graphic join an earlier batch when it overlaps nothing in between.
/// It needs no graphics context, and allocates only when a frame is larger than any before.
class Batcher {
public:
    /// Where the picture goes, in the framebuffer's pixels.
    struct View {
        /// Keeps the axes upright.
        Affine worldToPixels;
        Rect viewport;
    };

    struct PixelVertex {
        Vec2 position, uv;
        /// Premultiplied, and with no alpha where it only adds light.
        PackedColor color;
        Vec2 local;
        Vec4 extra;
    };

    /// What must be the same throughout a draw call.
    struct State {
        /// Null for plain colour, and for the default material.
        Texture* texture = nullptr;
        const Material* material = nullptr;
        Rect rounded;
        float radius = 0;
        bool opaque = false;
        /// How often the texture is halved, when it is shown so small that it would sparkle.
        int mipmapLevel = 0;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        Rect scissor;
        size_t first = 0, count = 0;
        /// Changes with the texture and the material.
        uint64_t version = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The results are good until the scene changes.
    void Build(std::span<const DrawOrder::Entry> entries, const View& view);
    std::span<const PixelVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }
    int GraphicCount() const { return static_cast<int>(_visible.size()); }
    bool SameAsLastBuild() const;

private:
    struct Visible {
        const DrawOrder::Entry* entry;
        const Mesh* mesh;
        Affine toPixels;
        /// `shown` is the part of the bounds within the scissor.
        Rect bounds, scissor, shown;
        bool opaque;
    };
    /// One run of a visible mesh.
    struct Piece {
        const Visible* owner;
        std::span<const Vertex> vertices;
        Blend blend;
        size_t batch;
        /// What it may cover, and the piece before it in its batch.
        Rect shown;
        int previous;
    };
    struct Coverage {
        Rect bounds;
        int lastPiece;
    };

    struct Placed {
        Affine toPixels;
        Rect bounds, scissor, shown;
    };
    /// The scissor of a mask's rectangle. Graphics in a row mostly lie under the same masks, so the last is kept.
    class Scissors {
    public:
        explicit Scissors(const View& view) : _view(view) {}
        const Rect& Of(const Rect& clip);

    private:
        const View& _view;
        Rect _clip, _scissor;
        bool _known = false;
    };

    void PrepareMeshes(std::span<const DrawOrder::Entry> entries, const View& view);
    static Placed Place(const DrawOrder::Entry& entry, const View& view, Scissors& scissors, const Rect& local,
                        bool snap);
    void FindVisible(std::span<const DrawOrder::Entry> entries, const View& view);
    void AddRuns(const Visible& visible, const View& view);
    void AddPiece(const Visible& visible, std::span<const Vertex> vertices, State state, Blend blend);
    size_t FindBatch(const State& state, const Visible& visible, const Rect& shown) const;
    bool Overlaps(const Coverage& coverage, const Rect& rect) const;
    void WriteVertices();

    std::vector<Visible> _visible;
    std::vector<Rect> _occluders;
    std::vector<Piece> _pieces;
    std::vector<Coverage> _coverage;
    std::vector<Batch> _batches, _lastBatches;
    std::vector<PixelVertex> _vertices, _lastVertices;
};

}  // namespace keepsake
