#pragma once

#include <map>
#include <string>

#include "engine/render/Material.h"

namespace keepsake {

/// A `Shader` compiled for the graphics context. One that does not compile is logged, and draws nothing.
class GpuProgram {
public:
    enum Attribute { Position, Uv, Tint, Local, Extra };

    /// With `rounded`, it also cuts off the corners of a mask. With `planes`, its picture is a video frame's planes,
    /// `GpuTexture::HasPlanes`, which `Sample` turns into colours.
    GpuProgram(const Shader& shader, bool rounded, bool planes = false);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    /// False when it did not compile.
    bool Use() const;
    /// -1, which OpenGL ignores, for a uniform that it does not have.
    int Location(std::string_view uniform);

private:
    unsigned _handle = 0;
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace keepsake
