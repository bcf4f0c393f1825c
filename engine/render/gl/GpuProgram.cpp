/*
 * Builds a GL program from one shared vertex stage and a fragment stage joined from text: a head,
 * a `Sample` for one picture or for three planes, the shader's own source, and a `main` that calls
 * its `Shade`. Construction compiles and links at once; a failure leaves the handle 0, which `Use`
 * reports. Uniform locations are asked for once and then kept by name. The context must be current
 * throughout, in the destructor too.
 */
#include "engine/render/gl/GpuProgram.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/gl/GpuTexture.h"

namespace keepsake {

namespace {

// The locations follow the order of `GpuProgram::Attribute`. Positions run from 0 to
// `uTargetSize`: on a target 200 wide, x = 50 becomes 50 * 2 / 200 - 1 = -0.5.
constexpr std::string_view VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aExtra;
uniform vec2 uTargetSize;
out vec2 vUv, vLocal;
out vec4 vColor, vExtra;

void main() {
    gl_Position = vec4(aPosition * 2.0 / uTargetSize - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vExtra = aExtra;
}
)";

// GLSL wants `#version` before all else, so this piece goes first and its text starts right at the
// quote.
constexpr std::string_view FragmentHead = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform sampler2D uTexture;
uniform float uPixelsPerUnit;
in vec2 vUv, vLocal;
in vec4 vColor, vExtra;
out vec4 pixel;

vec2 TexelSize() { return 1.0 / vec2(textureSize(uTexture, 0)); }
)";

constexpr std::string_view PictureSample = "vec4 Sample(vec2 uv) { return texture(uTexture, uv); }\n";

// The brightness is the picture's own texture. BT.601, in limited range.
constexpr std::string_view PlanesSample = R"(
uniform sampler2D uChromaU, uChromaV;

vec4 Sample(vec2 uv) {
    float y = (texture(uTexture, uv).r - 16.0 / 255.0) * (255.0 / 219.0);
    vec2 c = (vec2(texture(uChromaU, uv).r, texture(uChromaV, uv).r) - 128.0 / 255.0) * (255.0 / 224.0);
    vec3 rgb = vec3(y + 1.402 * c.y, y - 0.344136 * c.x - 0.714136 * c.y, y + 1.772 * c.x);
    return vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
)";

constexpr std::string_view PlainMain = "void main() { pixel = Shade(); }";

// uRounded is the mask's centre, and the distance from there to the centres of its corners.
constexpr std::string_view RoundedMain = R"(
uniform vec4 uRounded;
uniform float uRadius;

void main() {
    float outside = length(max(abs(gl_FragCoord.xy - uRounded.xy) - uRounded.zw, 0.0)) - uRadius;
    pixel = Shade() * clamp(0.5 - outside, 0.0, 1.0);
}
)";

// A log longer than 1023 characters is cut. The zeroed buffer gives an empty string if nothing is
// written.
std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    char text[1024] = {};
    read(object, sizeof text, nullptr, text);
    return text;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a `string_view` need not end in a null character.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string complaints = InfoLog(shader, glGetShaderInfoLog);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
    return complaints;
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, bool rounded, bool planes) : _handle(glCreateProgram()) {
    std::string fragment(FragmentHead);
    // GLSL needs a function declared before its use: `Sample` precedes the source that may call
    // it, and `main` comes last.
    fragment.append(planes ? PlanesSample : PictureSample)
        .append(shader.source)
        .append(rounded ? RoundedMain : PlainMain);
    std::string complaints = Attach(_handle, GL_VERTEX_SHADER, VertexSource);
    complaints += Attach(_handle, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    if (linked) {
        if (!planes) return;
        // `glUniform1i` acts on the program in use. Samplers keep their unit, so once is enough;
        // `uTexture` stays at the default, 0.
        glUseProgram(_handle);
        glUniform1i(Location("uChromaU"), GpuTexture::ChromaUnit);
        glUniform1i(Location("uChromaV"), GpuTexture::ChromaUnit + 1);
        return;
    }
    complaints += InfoLog(_handle, glGetProgramInfoLog);
    // With the handle 0, the destructor's delete does nothing.
    glDeleteProgram(std::exchange(_handle, 0));
    Log::Error("The shader '" + std::string(shader.name) + "' does not compile: " + complaints);
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(_handle);
}

bool GpuProgram::Use() const {
    glUseProgram(_handle);
    return _handle != 0;
}

// A -1 is kept as well. Only the first request for a name builds a string, which also supplies the
// ending null that GL needs.
int GpuProgram::Location(std::string_view uniform) {
    auto found = _locations.find(uniform);
    if (found == _locations.end())
        found = _locations.emplace(uniform, glGetUniformLocation(_handle, std::string(uniform).c_str())).first;
    return found->second;
}

}  // namespace keepsake
