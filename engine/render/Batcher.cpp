/*
 * Sorts the visible graphics into batches and writes their vertices in batch order.
 * `PrepareMeshes` gets stale meshes going, then `FindVisible` walks front to back and drops what
 * is hidden. `Build` goes through the survivors back to front, cutting each into pieces by texture
 * run, and `AddPiece` assigns every piece to a batch. Only when all counts are known does
 * `WriteVertices` lay out the buffer. Pieces point into `_visible` and into the meshes, so neither
 * may change until the vertices are written.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cstring>

namespace keepsake {

namespace {

/// Drawing without blending takes a batch of its own, which pays from this share of the screen.
constexpr float LargeShare = 1.0f / 6;
/// Texels to a pixel, by area, beyond which plain filtering sparkles.
constexpr float MinifiedArea = 2.5f * 2.5f;
/// An edge that ends within this of a pixel's border covers the same pixels.
constexpr float PixelSlack = 0.25f;
// Half a step of an 8-bit channel: less alpha than this rounds to nothing.
constexpr float Invisible = 0.5f / 255;
/// The graphics, their meshes and their nodes lie all over the heap, and a frame visits hundreds of them one after
/// another: asking for those so many steps ahead lets their loads overlap.
constexpr size_t LookAhead = 4;

/// The first lines of an object, to be read soon.
void Prefetch(const void* object, size_t bytes = 64) {
    constexpr size_t Line = 64;
    for (size_t offset = 0; offset < bytes; offset += Line)
        __builtin_prefetch(static_cast<const char*>(object) + offset);
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

// Half the cross product, made positive so that mirrored triangles count the same.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// An outer edge at 10 still encloses an inner one at 9.8, but not one at 9.7.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - PixelSlack && inner.y >= outer.y - PixelSlack &&
           inner.Max().x <= outer.Max().x + PixelSlack && inner.Max().y <= outer.Max().y + PixelSlack;
}

// Rounds the corners and not the size, so that rectangles sharing an edge still share it
// afterwards.
Rect OnWholePixels(const Rect& rect) {
    return Rect::FromCorners(glm::round(rect.Min()), glm::round(rect.Max()));
}

// Folds the four corners into one by symmetry. In a rounded 200 by 100 with radius 20, the reach
// must exceed both 80 and 30; a centred 100 by 90 reaches 50 and 45, and so needs no rounding.
bool ReachesACorner(const Rect& bounds, const Rect& rounded, float radius) {
    const Vec2 reach = glm::abs(bounds.Center() - rounded.Center()) + bounds.Size() / 2.0f;
    return reach.x > rounded.width / 2 - radius && reach.y > rounded.height / 2 - radius;
}

/// Whether the mesh fills its bounds with pixels that let nothing through.
bool IsSolid(const Mesh& mesh, const Rect& bounds) {
    constexpr size_t NineSlices = 9 * Mesh::QuadVertices;
    const auto& vertices = mesh.vertices;
    if (mesh.runs.size() != 1 || mesh.runs[0].blend != Blend::Normal || vertices.size() > NineSlices) return false;

    // The triangles must add up to the area of the bounds; a disc covers about 79% of its square
    // and is refused.
    float area = 0;
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3)
        area += TriangleArea(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
    if (std::abs(area / Area(bounds) - 1) > 1e-4f) return false;

    // Only the part of the texture that the mesh uses has to be opaque, so a picture in a partly
    // clear atlas can still qualify.
    Vec2 uvMin(1), uvMax(0);
    for (const Vertex& vertex : vertices) {
        if (vertex.color.a < 1) return false;
        uvMin = glm::min(uvMin, vertex.uv);
        uvMax = glm::max(uvMax, vertex.uv);
    }
    const TexturePtr& texture = mesh.runs[0].texture;
    // Not decoded yet, it counts as see-through for one frame: asking would decode it here, on the main thread, while
    // the drawing decodes it along with the frame's others on other threads.
    if (texture && texture->IsEncoded() && !texture->IsDecoded()) return false;
    return !texture || texture->IsOpaque(Rect::FromCorners(uvMin, uvMax));
}

// A rotated picture does not fill the upright bounds it is judged by, and a material may produce
// any alpha, so both are ruled out.
bool IsOpaque(const DrawOrder::Entry& entry, const Mesh& mesh, const Affine& toPixels) {
    return entry.alpha >= 1 && entry.clip.radius <= 0 && !entry.graphic->GetMaterial() && toPixels.xAxis.y == 0 &&
           toPixels.yAxis.x == 0 && IsSolid(mesh, entry.graphic->MeshBounds());
}

// Judged by the first triangle, so the run needs at least three vertices. A 1000 by 1000 texture
// filling 300 by 300 pixels has 500000 texels a triangle against a limit of 281250, which gives
// level 1; at 150 by 150 it also passes four times the limit, which gives level 2.
int MipmapLevel(const Texture& texture, std::span<const Vertex> run, const Affine& toPixels) {
    if (!texture.IsEncoded()) return 0;
    const float texels = TriangleArea(run[0].uv, run[1].uv, run[2].uv) * static_cast<float>(texture.Size().Area());
    // The pixels that one unit of mesh area covers; doubled, because the triangle is half of the
    // parallelogram between the axes.
    const float pixelsPerArea = 2 * TriangleArea(Vec2(0), toPixels.xAxis, toPixels.yAxis);
    const float limit = MinifiedArea * pixelsPerArea * TriangleArea(run[0].position, run[1].position, run[2].position);
    return (texels > limit) + (texels > 4 * limit);
}

// A state compares textures and materials by pointer, so without this number a change to their
// contents would go unnoticed by `SameAsLastBuild`.
uint64_t VersionOf(const Batcher::State& state) {
    uint64_t version = state.texture ? state.texture->Version() : 0;
    if (!state.material) return version;
    // Versions only ever rise, so their sum changes whenever one does.
    version += state.material->Version();
    for (const auto& [name, value] : state.material->Parameters())
        if (const auto* texture = std::get_if<TexturePtr>(&value); texture && *texture)
            version += (*texture)->Version();
    return version;
}

PackedColor Premultiplied(Color color, float alpha, Blend blend) {
    alpha = Clamp01(color.a * alpha);
    // With zero alpha, premultiplied blending takes nothing away from what is behind and just
    // adds. That is why `State` needs no blend mode and both kinds can share a draw call.
    return Pack((color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha));
}

}  // namespace

void Batcher::Build(std::span<const DrawOrder::Entry> entries, const View& view) {
    // Keeps the last build for comparison and reuses the storage of the one before it.
    _batches.swap(_lastBatches);
    _vertices.swap(_lastVertices);
    _batches.clear();
    _coverage.clear();
    _pieces.clear();

    PrepareMeshes(entries, view);
    FindVisible(entries, view);
    for (size_t i = _visible.size(); i-- > 0;) {
        if (i >= LookAhead) {
            Prefetch(_visible[i - LookAhead].entry->graphic, sizeof(Graphic));
            Prefetch(_visible[i - LookAhead].mesh->runs.data());
        }
        AddRuns(_visible[i], view);
    }
    WriteVertices();
}

bool Batcher::SameAsLastBuild() const {
    // Equal batches have equal counts, so both buffers are equally long and the comparison stays
    // within them.
    return _batches == _lastBatches && (_vertices.empty() || std::memcmp(_vertices.data(), _lastVertices.data(),
                                                                         _vertices.size() * sizeof(PixelVertex)) == 0);
}

// `FindVisible` builds the meshes of all that lie in front of the first picture to cover the whole view, and so the
// same are prepared here.
void Batcher::PrepareMeshes(std::span<const DrawOrder::Entry> entries, const View& view) {
    const auto waiting = [](const DrawOrder::Entry& entry) {
        return entry.graphic->CanPrepareMesh() && entry.graphic->IsMeshStale();
    };
    if (std::ranges::none_of(entries, waiting)) return;
    Scissors scissors(view);
    for (const DrawOrder::Entry& entry : entries | std::views::reverse) {
        Graphic& graphic = *entry.graphic;
        // A graphic whose `PrepareMesh` returns true is not examined and cannot end the walk; at
        // worst, more meshes are prepared than needed.
        if (entry.alpha * graphic.GetColor().a < Invisible || (waiting(entry) && graphic.PrepareMesh())) continue;
        const Mesh& mesh = graphic.CurrentMesh();
        const Placed placed = Place(entry, view, scissors, graphic.MeshBounds(), mesh.snapToPixels);
        if (Encloses(placed.shown, view.viewport) && IsOpaque(entry, mesh, placed.toPixels)) return;
    }
}

// Front to back, so that what lies behind a full-screen picture is not even built.
void Batcher::FindVisible(std::span<const DrawOrder::Entry> entries, const View& view) {
    _visible.clear();
    _occluders.clear();
    Scissors scissors(view);
    for (size_t i = entries.size(); i-- > 0;) {
        // Two stages: the node is found through the graphic, so the graphic is asked for four
        // steps before its node.
        if (i >= 2 * LookAhead) Prefetch(entries[i - 2 * LookAhead].graphic, sizeof(Graphic));
        if (i >= LookAhead) Prefetch(&entries[i - LookAhead].graphic->GetNode(), sizeof(Node));
        const DrawOrder::Entry& entry = entries[i];
        Graphic& graphic = *entry.graphic;
        if (entry.alpha * graphic.GetColor().a < Invisible) continue;
        const Mesh& mesh = graphic.CurrentMesh();
        const auto [toPixels, bounds, scissor, shown] =
            Place(entry, view, scissors, graphic.MeshBounds(), mesh.snapToPixels);
        // Written as a negation so that NaN areas are dropped too.
        if (!(Area(shown) > 0 && Area(scissor) > 0)) continue;
        // One occluder has to hide the graphic alone; two that cover it only together do not
        // count.
        if (std::ranges::any_of(_occluders, [&](const Rect& front) { return Encloses(front, shown); })) continue;

        // The cheap test of size comes first. In a view of 1920 by 1080 the share is 345600
        // pixels, so 700 by 500 qualifies and 600 by 500 does not.
        const bool opaque = Area(shown) >= LargeShare * Area(view.viewport) && IsOpaque(entry, mesh, toPixels);
        _visible.push_back({&entry, &mesh, toPixels, bounds, scissor, shown, opaque});
        if (!opaque) continue;
        // The covering picture is already in the list; everything after it in this walk lies
        // behind it.
        if (Encloses(shown, view.viewport)) return;
        _occluders.push_back(shown);
    }
}

Batcher::Placed Batcher::Place(const DrawOrder::Entry& entry, const View& view, Scissors& scissors, const Rect& local,
                               bool snap) {
    Affine toPixels = view.worldToPixels * entry.graphic->GetNode().LocalToWorld();
    // Only the origin is rounded, so the size stays as it was, and the bounds below follow the
    // snapped place.
    if (snap) toPixels.origin = glm::round(toPixels.origin);
    const Rect bounds = toPixels.Bounds(local);
    const Rect scissor = scissors.Of(entry.clip.rect);
    return {toPixels, bounds, scissor, bounds.Intersection(scissor)};
}

// The reference is to the cached rectangle, which the next call may overwrite; `Place` copies it.
const Rect& Batcher::Scissors::Of(const Rect& clip) {
    if (!_known || clip != _clip) {
        _clip = clip;
        _scissor = OnWholePixels(_view.worldToPixels.Bounds(clip)).Intersection(_view.viewport);
        _known = true;
    }
    return _scissor;
}

void Batcher::AddRuns(const Visible& visible, const View& view) {
    State state{.material = visible.entry->graphic->GetMaterial().get(), .opaque = visible.opaque};
    if (const DrawOrder::Clip& clip = visible.entry->clip; clip.radius > 0) {
        const Rect rounded = view.worldToPixels.Bounds(clip.rounded);
        const float radius = clip.radius * std::abs(view.worldToPixels.xAxis.x);
        // Away from the corners the scissor does all the clipping. Leaving the state plain there
        // lets the graphic share batches with unrounded ones.
        if (ReachesACorner(visible.bounds, rounded, radius)) {
            state.rounded = rounded;
            state.radius = radius;
        }
    }

    const Mesh& mesh = *visible.mesh;
    // A mesh effect may have left fewer vertices than the runs expect.
    const auto startOf = [&](size_t run) {
        return mesh.vertices.data() +
               std::min(run < mesh.runs.size() ? mesh.runs[run].first : SIZE_MAX, mesh.vertices.size());
    };
    // Vertices before the first run are drawn without a mesh texture. In a mesh with no runs that
    // is all of them, because `startOf` then gives the end.
    AddPiece(visible, {mesh.vertices.data(), startOf(0)}, state, Blend::Normal);
    for (size_t run = 0; run < mesh.runs.size(); ++run) {
        state.texture = mesh.runs[run].texture.get();
        AddPiece(visible, {startOf(run), startOf(run + 1)}, state, mesh.runs[run].blend);
    }
}

void Batcher::AddPiece(const Visible& visible, std::span<const Vertex> vertices, State state, Blend blend) {
    // Leftover vertices that make no whole triangle are dropped: 8 become 6.
    vertices = vertices.first(vertices.size() / 3 * 3);
    if (vertices.empty()) return;
    // The material's main texture, if set, takes the place of the run's. This must precede the
    // choice of mipmap level and batch.
    if (state.material)
        if (const TexturePtr main = state.material->GetTexture(Material::MainTexture)) state.texture = main.get();
    state.mipmapLevel = state.texture ? MipmapLevel(*state.texture, vertices, visible.toPixels) : 0;

    const Rect& shown = visible.shown;
    const size_t batch = FindBatch(state, visible, shown);
    if (batch == _batches.size()) {
        _batches.push_back({.state = state, .scissor = visible.scissor, .version = VersionOf(state)});
        _coverage.push_back({shown, -1});
    }
    Coverage& coverage = _coverage[batch];
    // The pieces of a batch form a list from last to first, ending at -1, which `Overlaps`
    // follows.
    _pieces.push_back({&visible, vertices, blend, batch, shown, coverage.lastPiece});
    coverage = {
        Rect::FromCorners(glm::min(coverage.bounds.Min(), shown.Min()), glm::max(coverage.bounds.Max(), shown.Max())),
        static_cast<int>(_pieces.size()) - 1};
    _batches[batch].count += vertices.size();
}

size_t Batcher::FindBatch(const State& state, const Visible& visible, const Rect& shown) const {
    // The earliest batch that nothing since overlaps: what comes next over this piece may then join early ones too.
    size_t found = _batches.size();
    for (size_t i = _batches.size(); i-- > 0;) {
        // The scissors may differ as long as the batch's cuts this graphic to the same visible
        // part.
        if (_batches[i].state == state && visible.bounds.Intersection(_batches[i].scissor) == shown) found = i;
        // Joining the overlapped batch itself is fine, since the piece is drawn after those
        // already in it. Going further back would put it underneath: if only batch 0 matches but
        // batch 1 overlaps, a new batch is made.
        if (Overlaps(_coverage[i], shown)) break;
    }
    return found;
}

bool Batcher::Overlaps(const Coverage& coverage, const Rect& rect) const {
    // The common bounds rule out most batches before any piece is looked at.
    if (!coverage.bounds.Overlaps(rect)) return false;
    for (int piece = coverage.lastPiece; piece >= 0; piece = _pieces[piece].previous)
        if (_pieces[piece].shown.Overlaps(rect)) return true;
    return false;
}

// Counts of 6, 12 and 6 become starts at 0, 6 and 18. Each count is then reset to serve as the
// write position, and is whole again once the pieces are copied.
void Batcher::WriteVertices() {
    size_t total = 0;
    for (Batch& batch : _batches) {
        batch.first = total;
        total += std::exchange(batch.count, 0);
    }
    _vertices.resize(total);

    for (size_t i = 0; i < _pieces.size(); ++i) {
        if (i + LookAhead < _pieces.size()) {
            Prefetch(_pieces[i + LookAhead].vertices.data());
            Prefetch(_pieces[i + LookAhead].owner->entry->graphic, sizeof(Graphic));
        }
        const Piece& piece = _pieces[i];
        Batch& batch = _batches[piece.batch];
        PixelVertex* out = &_vertices[batch.first + batch.count];
        batch.count += piece.vertices.size();

        const DrawOrder::Entry& entry = *piece.owner->entry;
        const Affine toPixels = piece.owner->toPixels;
        // Scales positions to run from 0 to 1 across the bounds of the mesh, whatever its size on
        // screen.
        const Vec2 corner = entry.graphic->MeshBounds().Min(), perUnit = 1.0f / entry.graphic->MeshBounds().Size();
        Color color = Color::Clear();
        PackedColor packed{};
        for (const Vertex& vertex : piece.vertices) {
            // Packs again only when the colour changes. The initial pair already agrees, as a
            // clear colour packs to zero.
            if (vertex.color != color) packed = Premultiplied(color = vertex.color, entry.alpha, piece.blend);
            *out++ = {toPixels.Apply(vertex.position), vertex.uv, packed, (vertex.position - corner) * perUnit,
                      vertex.extra};
        }
    }
}

}  // namespace keepsake
