#include "engine/render/gl/Gpu.h"

#include <algorithm>
#include <set>

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/device/Screen.h"
#include "engine/scene/Background.h"

namespace keepsake {

namespace {

using PixelVertex = Batcher::PixelVertex;

void DescribeAttribute(GpuProgram::Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(PixelVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Gpu::Gpu() : _white(Texture::FromBitmap(Bitmap::Filled({1, 1}, Color::White()))) {
    if (!Screen::HasWindow()) _context.emplace();
    _uploads = UploadThread::ForCurrentContext();
    SetUpVertexBuffer();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glUseProgram(0);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

void Gpu::SetUpVertexBuffer() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DescribeAttribute(GpuProgram::Position, 2, GL_FLOAT, offsetof(PixelVertex, position));
    DescribeAttribute(GpuProgram::Uv, 2, GL_FLOAT, offsetof(PixelVertex, uv));
    DescribeAttribute(GpuProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, color));
    DescribeAttribute(GpuProgram::Local, 2, GL_FLOAT, offsetof(PixelVertex, local));
    DescribeAttribute(GpuProgram::Extra, 4, GL_FLOAT, offsetof(PixelVertex, extra));
}

void Gpu::Begin(Texture* target, PixelSize size, Color background, bool isFrame) {
    _isFrame = isFrame;
    _videoFrameStored = false;
    // A picture of the stage stores every new video frame, but the window still shows the one it left waiting.
    if (isFrame) _videoFrameWaits = false;
    // Before any look-up, since a new texture may have the address of one that is gone.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.IsOrphan(); });
    if (target)
        CopyOf(*target).BindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _targetSize = size;
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const Batcher& batcher, float pixelsPerUnit) {
    ReleaseIdleCopies(batcher);
    // Pictures that nobody decoded ahead, and those whose copies were let go, are decoded all at once on other threads,
    // rather than one after another here.
    for (const Batcher::Batch& batch : batcher.Batches())
        if (batch.state.texture && !_textures.contains(batch.state.texture)) batch.state.texture->DecodeAheadOfUpload();
    // A page drawn both large and small in its first frame, as the loading screen's is, gets its smaller levels with
    // its upload, while its pixels are at hand.
    for (const Batcher::Batch& batch : batcher.Batches())
        if (batch.state.texture && batch.state.mipmapLevel > 0) CopyOf(*batch.state.texture).WillBeDrawnSmall();
    const auto vertices = batcher.Vertices();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    if (_isFrame) _videosShown.clear();
    for (const Batcher::Batch& batch : batcher.Batches())
        if (Apply(batch, pixelsPerUnit))
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
}

void Gpu::PaintVideosAhead() {
    for (const Texture* video : _videosShown)
        if (const auto copy = _textures.find(video); copy != _textures.end() && !copy->second.IsOrphan())
            copy->second.PaintAhead();
}

bool Gpu::Apply(const Batcher::Batch& batch, float pixelsPerUnit) {
    static const Shader* const defaultShader = Shader::Find("Default");
    const Batcher::State& state = batch.state;
    const Shader* shader = state.material ? &state.material->GetShader() : defaultShader;
    const bool rounded = state.radius > 0;
    GpuTexture& copy = CopyOf(state.texture ? *state.texture : *_white);
    // Storing a video frame here, where it was not stored ahead, is the costliest thing in most frames that have one,
    // and in a frame where two videos change so, the second keeps its last frame until the next: a frame later at most.
    const bool bound = copy.Bind(state.mipmapLevel, _isFrame && _videoFrameStored);
    _videoFrameStored |= copy.LastVideoFrame() == GpuTexture::VideoFrame::Stored;
    _videoFrameWaits |= copy.LastVideoFrame() == GpuTexture::VideoFrame::Waiting;
    if (!bound) return false;
    const bool planes = copy.HasPlanes();
    if (planes && _isFrame && std::ranges::find(_videosShown, state.texture) == _videosShown.end())
        _videosShown.push_back(state.texture);
    GpuProgram& program = _programs.try_emplace({shader, rounded, planes}, *shader, rounded, planes).first->second;
    if (!program.Use()) return false;

    glUniform2f(program.Location("uTargetSize"), _targetSize.width, _targetSize.height);
    if (rounded) {
        const Vec2 center = state.rounded.Center(), toCorner = state.rounded.Size() / 2.0f - state.radius;
        glUniform4f(program.Location("uRounded"), center.x, center.y, toCorner.x, toCorner.y);
        glUniform1f(program.Location("uRadius"), state.radius);
    }
    if (state.material) {
        glUniform1f(program.Location("uPixelsPerUnit"), pixelsPerUnit);
        SetParameters(program, *state.material);
    }

    const Rect& scissor = batch.scissor;
    (scissor.Size() == Vec2(_targetSize.width, _targetSize.height) ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(RoundToInt(scissor.x), RoundToInt(scissor.y), RoundToInt(scissor.width), RoundToInt(scissor.height));
    (state.opaque ? glDisable : glEnable)(GL_BLEND);
    return true;
}

void Gpu::SetParameters(GpuProgram& program, const Material& material) {
    int unit = 0;
    for (const auto& [name, value] : material.Parameters()) {
        const int location = program.Location(name);
        if (location < 0) continue;
        if (const float* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
            glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
        } else {
            const TexturePtr& texture = std::get<TexturePtr>(value);
            glUniform1i(location, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            if (!texture || !CopyOf(*texture).Bind()) CopyOf(*_white).Bind();
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Gpu::ReleaseIdleCopies(const Batcher& batcher) {
    // A still screen is not drawn again until it changes, and then its pictures are wanted at once. Of those, the ones
    // with no copy yet, and whether they are drawn small.
    std::set<const Texture*> wanted;
    std::map<const Texture*, bool> coming;
    const auto want = [&](const Texture* texture, bool small) {
        if (!texture) return;
        wanted.insert(texture);
        if (!_textures.contains(texture)) coming[texture] |= small;
    };
    for (const Batcher::Batch& batch : batcher.Batches()) {
        want(batch.state.texture, batch.state.mipmapLevel > 0);
        if (batch.state.material)
            for (const auto& [name, value] : batch.state.material->Parameters())
                if (const auto* texture = std::get_if<TexturePtr>(&value)) want(texture->get(), false);
    }
    // Copies of either kind: in the graphics context, and decoded pixels that no upload has taken yet. The room that
    // this drawing's uploads will take counts already, in place of their decoded pixels: when a new screen comes in,
    // what the last one left is let go before the new one's copies are made, not after, on top of them.
    struct Idle {
        double since;
        int64_t bytes;
        std::function<void()> letGo;
        /// Of the screen left: it goes whatever the rest holds.
        bool left = false;
    };
    std::set<const Texture*> left;
    for (const std::weak_ptr<Texture>& picture : std::exchange(_left, {}))
        if (const TexturePtr shown = picture.lock()) left.insert(shown.get());
    const double idleBefore = Clock::RealTime() - IdleSeconds;
    int64_t held = 0;
    for (const auto& [texture, drawnSmall] : coming) held += GpuTexture::BytesOnUpload(*texture, drawnSmall);
    std::vector<Idle> idle;
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
        held += entry->second.Bytes();
        const bool wasLeft = left.contains(entry->first);
        if ((entry->second.LastDrawn() < idleBefore || wasLeft) && entry->second.CanBeRemade() &&
            !wanted.contains(entry->first))
            idle.push_back(
                {entry->second.LastDrawn(), entry->second.Bytes(), [this, entry] { _textures.erase(entry); }, wasLeft});
    }
    for (Texture::Decoded& decoded : Texture::DecodedAndNotUploaded()) {
        if (coming.contains(decoded.picture.get())) continue;
        held += decoded.bytes;
        const bool wasLeft = left.contains(decoded.picture.get());
        if ((decoded.decodedAt < idleBefore || wasLeft) && !wanted.contains(decoded.picture.get()))
            idle.push_back({decoded.decodedAt, decoded.bytes,
                            [picture = std::move(decoded.picture)] { picture->LetDecodedPixelsGo(); }, wasLeft});
    }
    std::ranges::stable_sort(idle, {}, &Idle::since);
    bool letGo = false;
    for (const Idle& copy : idle) {
        if (held <= KeptBytes && !copy.left) continue;
        held -= copy.bytes;
        copy.letGo();
        letGo = true;
    }
    // The game has moved on from what these showed: what they held, and what was freed around them meanwhile.
    if (letGo) ReturnFreeMemory();
}

void Gpu::ScreenLeft() {
    _left.clear();
    for (const auto& [texture, copy] : _textures)
        if (copy.CanBeRemade()) _left.push_back(copy.Source());
    for (Texture::Decoded& decoded : Texture::DecodedAndNotUploaded()) _left.push_back(decoded.picture);
}

void Gpu::StoreAhead(Texture& texture) {
    if (const auto copy = _textures.find(&texture); _uploads && copy != _textures.end())
        copy->second.StoreAhead(texture, *_uploads);
}

GpuTexture& Gpu::CopyOf(Texture& texture) {
    return _textures.try_emplace(&texture, texture).first->second;
}

Bitmap Gpu::ReadPixels() const {
    Bitmap bitmap{_targetSize, std::vector<uint8_t>(_targetSize.Area() * Bitmap::Channels)};
    glReadPixels(0, 0, _targetSize.width, _targetSize.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Renderer::TextureMemory Gpu::HeldTextures() const {
    Renderer::TextureMemory held;
    for (const auto& [source, copy] : _textures) {
        held.textures += copy.Bytes() > 0;
        held.bytes += copy.Bytes();
    }
    return held;
}

}  // namespace keepsake
