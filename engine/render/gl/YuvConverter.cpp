/*
 * Converts planar 4:2:0 frames to RGB on the GPU by drawing one triangle into the target texture.
 * Each conversion records the context's state, builds the GL objects if this is the first, uploads
 * the three planes, draws, and lets the saved state go back as the scope ends. The GL objects are
 * kept between calls, so construction, conversion and destruction all depend on the drawing
 * context, though the constructor itself touches no GL.
 */
#include "engine/render/gl/YuvConverter.h"

#include <GLES3/gl3.h>

#include "engine/core/Strings.h"

namespace keepsake {

namespace {

// The last three of the sixteen units that every context has; materials count theirs from 1.
constexpr int FirstUnit = 13;
// In the order in which the planes follow one another in memory; the index also picks the texture
// and its unit.
constexpr std::array PlaneNames{"uY", "uU", "uV"};

// BT.601, in limited range.
const Shader YuvShader("Yuv420", R"(
uniform sampler2D uY, uU, uV;

vec4 Shade() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float y = (texelFetch(uY, at, 0).r - 16.0 / 255.0) * (255.0 / 219.0);
    vec2 uv = (vec2(texelFetch(uU, at / 2, 0).r, texelFetch(uV, at / 2, 0).r) - 128.0 / 255.0) * (255.0 / 224.0);
    return vec4(y + 1.402 * uv.y, y - 0.344136 * uv.x - 0.714136 * uv.y, y + 1.772 * uv.x, 1.0);
}
)");

/// Puts back what a conversion changes.
class SavedState {
public:
    SavedState() { glGetIntegerv(GL_VIEWPORT, _viewport.data()); }
    SavedState(const SavedState&) = delete;
    ~SavedState() {
        glUseProgram(_program);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glBindVertexArray(_vertexArray);
        glActiveTexture(_unit);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
        // A conversion only ever switches these two off, so there is something to undo only if
        // they were on.
        if (_scissors) glEnable(GL_SCISSOR_TEST);
        if (_blends) glEnable(GL_BLEND);
    }

private:
    static GLint Get(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    }

    GLint _program = Get(GL_CURRENT_PROGRAM), _framebuffer = Get(GL_FRAMEBUFFER_BINDING);
    GLint _vertexArray = Get(GL_VERTEX_ARRAY_BINDING), _unit = Get(GL_ACTIVE_TEXTURE);
    bool _scissors = glIsEnabled(GL_SCISSOR_TEST), _blends = glIsEnabled(GL_BLEND);
    std::array<GLint, 4> _viewport{};
};

}  // namespace

// GL ignores the name 0, so a converter that never converted deletes nothing here.
YuvConverter::~YuvConverter() {
    glDeleteTextures(_planes.size(), _planes.data());
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

bool YuvConverter::IsWorthwhile() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The name is null when no context is current, which counts as not worthwhile.
    return name && !Contains(name, "llvmpipe") && !Contains(name, "softpipe");
}

void YuvConverter::Convert(const uint8_t* pixels, PixelSize size, unsigned targetTexture) {
    // Must come before SetUp, which binds a vertex array of its own that has to be undone too.
    const SavedState saved;
    if (!_program) SetUp();
    if (!_program->Use()) return;
    UploadPlanes(pixels, size);
    glUniform2f(_program->Location("uTargetSize"), 1, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, targetTexture, 0);
    glViewport(0, 0, size.width, size.height);
    // A scissor left on would cut the picture off, and blending would mix it with what the texture
    // held.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Detached again, so that the framebuffer does not keep the caller's texture alive after its
    // deletion.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void YuvConverter::SetUp() {
    // The long side, x + y = 2, passes through (1, 1), so the whole unit square lies within this
    // one triangle.
    constexpr std::array<float, 6> CoveringTriangle{0, 0, 2, 0, 0, 2};
    _program.emplace(YuvShader, false);
    glGenTextures(_planes.size(), _planes.data());
    glGenFramebuffers(1, &_framebuffer);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof CoveringTriangle, CoveringTriangle.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(GpuProgram::Position);
    glVertexAttribPointer(GpuProgram::Position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

// Expects the program to be in use already, as glUniform1i sets the uniform of the current one.
void YuvConverter::UploadPlanes(const uint8_t* pixels, PixelSize size) {
    // Rows follow each other without padding. With GL's default of 4, a row of 3 bytes would be
    // taken to fill 4, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < std::ssize(_planes); ++i) {
        // Halves are rounded up, so that an odd last column or row has its colour: a 5 by 3 frame
        // has planes of 15, 6 and 6 bytes, and column 4 reads chroma column 2, the last of three.
        const PixelSize plane = i == 0 ? size : PixelSize{(size.width + 1) / 2, (size.height + 1) / 2};
        glActiveTexture(GL_TEXTURE0 + FirstUnit + i);
        glBindTexture(GL_TEXTURE_2D, _planes[i]);
        // The default filter wants mipmaps, without which the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, plane.width, plane.height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        glUniform1i(_program->Location(PlaneNames[i]), FirstUnit + i);
        pixels += plane.Area();
    }
}

}  // namespace keepsake
