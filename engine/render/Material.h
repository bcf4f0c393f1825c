#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace keepsake {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A way to colour pixels. Define one as a constant at namespace scope; that also makes it known by its name.
///
/// `source` is GLSL ES 3.00 that declares its parameters as uniforms and defines `vec4 Shade()`, the pixel with
/// premultiplied alpha. It can use `vec4 Sample(vec2 uv)` (the graphic's texture, premultiplied), `vec2 TexelSize()`,
/// `uPixelsPerUnit`, and of the vertex `vUv`, `vColor` (premultiplied), `vExtra` and `vLocal` (0 to 1 over the
/// graphic's mesh, Y up).
class Shader {
public:
    using Value = std::variant<float, Vec4, TexturePtr>;
    using Parameters = std::map<std::string, Value, std::less<>>;

    Shader(std::string_view name, std::string_view source, Parameters defaults = {});
    Shader(const Shader&) = delete;

    /// Null for an unknown name. Built in, with their parameters in BuiltinShaders.cpp: "Default", "Grey", "Outline",
    /// "FlowLight" and "Wipe".
    static const Shader* Find(std::string_view name);

    const std::string_view name;
    const std::string_view source;
    const Parameters defaults;
};

/// A shader and values for its named parameters. Graphics are batched only when they share one material object.
class Material {
public:
    /// As a texture parameter, it stands in for the graphic's own texture.
    static constexpr std::string_view MainTexture = "_MainTex";

    explicit Material(const Shader& shader, std::string name = {});
    /// Throws for an unknown shader.
    static MaterialPtr Make(std::string_view shader, std::string name = {});
    /// The shared material "GrayImage".
    static const MaterialPtr& Grey();

    const std::string& Name() const { return _name; }
    const Shader& GetShader() const { return *_shader; }

    // A parameter that the shader lacks is kept but has no effect; one never set reads as zero.
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    /// The shader gets it as a `vec4` with straight alpha.
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    const Shader::Parameters& Parameters() const { return _parameters; }
    /// Changes with any parameter, and differs between materials.
    uint64_t Version() const { return _version; }

private:
    void Set(std::string_view name, Shader::Value value);

    const Shader* _shader;
    std::string _name;
    Shader::Parameters _parameters;
    uint64_t _version;
};

/// A new material: a shader's name, then any parameters, as in "Outline _OutlineWidth=3 _OutlineColor=#FFFFFF".
void ReadLayoutValue(std::string_view text, MaterialPtr& value);

}  // namespace keepsake
