/*
 * Draws one background and any number of tiles with two draw calls, as a lower bound to hold the
 * engine against. The constructor makes the program, the textures, the vertex layout and, if
 * asked, a framebuffer with its own texture. Each Draw rebuilds all the vertices on the CPU,
 * uploads them in one go and sets the state it depends on again, since the engine shares the
 * context. The background must be the first quad in the buffer, because the draw calls pick their
 * vertices by position.
 */
#include "tests/bench/BareQuads.h"

#include <GLES3/gl3.h>

// The extensions' names, after the core's, which they need.
#include <GLES2/gl2ext.h>

#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

// A vertex is x, y, u, v and alpha. A quad is two triangles that share no vertices, as there is no
// index buffer.
constexpr int FloatsPerVertex = 5, QuadVertices = 6;

// Alpha goes into all four channels because the blending is premultiplied: colour must fade
// together with alpha. Places arrive in clip space, so no matrix is needed. The two locations must
// match the attributes set up in the constructor.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 place;
layout(location = 1) in float alpha;
out vec2 uv;
out vec4 tint;
void main() { gl_Position = vec4(place.xy, 0.0, 1.0); uv = place.zw; tint = vec4(alpha); }
)";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * tint; }
)";

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), std::pair(GL_FRAGMENT_SHADER, FragmentSource)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

// Null pixels only reserve the storage, which is how a render target is made. The texture stays
// bound afterwards.
GLuint MakeTexture(PixelSize size, const uint8_t* pixels, GLenum order = GL_RGBA) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The BGRA extension wants the same unsized name as internal format and as format, while RGBA
    // takes a sized one.
    glTexImage2D(GL_TEXTURE_2D, 0, order == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA8, size.width, size.height, 0, order,
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps; without them the texture would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Into the framebuffer that is bound, in the byte order that the engine's own targets take, chosen as it chooses it:
/// the software driver writes its own order a good deal faster than RGBA.
void AttachTarget(PixelSize size) {
    GLenum order = GpuTexture::TargetOrder();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, MakeTexture(size, nullptr, order), 0);
    // A driver may take the BGRA texture and still refuse to render into it. Then a plain RGBA one
    // takes its place at the same attachment.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && order == GL_BGRA_EXT)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, MakeTexture(size, nullptr), 0);
}

}  // namespace

BareQuads::BareQuads(PixelSize screen, const Bitmap& picture, const Bitmap& tile, Target target)
    : _screen(screen),
      _program(MakeProgram()),
      _picture(MakeTexture(picture.size, picture.pixels.data())),
      _tile(MakeTexture(tile.size, tile.pixels.data())) {
    // For the window the framebuffer's name stays 0, which is OpenGL's name for the default one,
    // so Draw can bind it without a case of its own.
    if (target == Target::Texture) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        AttachTarget(screen);
    }

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    // The buffer has to be bound before the attribute pointers are set, as each pointer remembers
    // the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    constexpr GLsizei Stride = FloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, Stride, nullptr);
    // Alpha follows four floats, so it starts at byte 16 of a 20-byte vertex.
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(4 * sizeof(float)));
}

void BareQuads::Draw(std::span<const Rect> tiles, float alpha) {
    // Clearing keeps the memory, so later frames with as many tiles don't allocate here.
    _vertices.clear();
    AddQuad(Rect::FromCorners(-Stage::DesignSize / 2.0f, Stage::DesignSize / 2.0f), 1);
    for (const Rect& tile : tiles) AddQuad(tile, alpha);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _screen.width, _screen.height);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    // The vertex array does not remember this binding, and the upload below goes to whichever
    // buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(float), _vertices.data(), GL_STREAM_DRAW);
    // The engine's state, set each time as the engine may have changed it: premultiplied blending, no dithering.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // The picture covers the whole target and replaces what was there, so no clear is needed and
    // no blending is paid for.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glDrawArrays(GL_TRIANGLES, 0, QuadVertices);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _tile);
    // Skips the background's six vertices; 300 tiles are then 1800 vertices in a single call.
    glDrawArrays(GL_TRIANGLES, QuadVertices, static_cast<GLsizei>(tiles.size()) * QuadVertices);
}

void BareQuads::AddQuad(const Rect& rect, float alpha) {
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        // Design units from the centre become clip space from -1 to 1: an x of half the design
        // width gives 1.
        const Vec2 place = (rect.Min() + rect.Size() * corner) * 2.0f / Stage::DesignSize;
        // Both y and v are turned round, so the edge with the greatest y lands lowest in clip
        // space and takes v = 0, the first row of the bitmap.
        _vertices.insert(_vertices.end(), {place.x, -place.y, corner.x, 1 - corner.y, alpha});
    }
}

}  // namespace keepsake
