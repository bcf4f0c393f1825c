/*
 * Keeps a table of shaders by name, and materials that each hold their own copy of a shader's
 * default parameters. A shader enters the table in its constructor, and materials look it up there
 * by name. Each real change of a parameter gives the material a new version number, so a user can
 * compare numbers instead of parameters. Layout text goes through the same setters.
 */
#include "engine/render/Material.h"

#include "engine/core/PerRun.h"
#include "engine/scene/LayoutValue.h"

namespace keepsake {

namespace {

// A static inside a function is made on first use, so shaders at namespace scope in other files
// can register in whatever order they are constructed.
std::map<std::string_view, const Shader*>& KnownShaders() {
    static std::map<std::string_view, const Shader*> shaders;
    return shaders;
}

uint64_t NextMaterialVersion() {
    // One counter serves all materials, so two of them do not share a number.
    static uint64_t last = 0;
    return ++last;
}

template <class T>
T ValueOf(const Shader::Parameters& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    // A value of another type counts as missing: asking for a float where a vector is stored gives
    // 0.
    const T* value = found == parameters.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

void ReadParameter(std::string_view text, Material& material) {
    const size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    // Stricter than the setters: the name must already be among the parameters, which here are the
    // shader's defaults.
    if (equals == text.npos || !material.Parameters().contains(name))
        throw ParseError("'" + std::string(text) + "' sets no parameter of that shader");
    const std::string_view value = text.substr(equals + 1);
    if (!value.starts_with('#')) return material.SetFloat(name, Parse<float>(value));
    Color color;
    ReadLayoutValue(value, color);
    material.SetColor(name, color);
}

PerRun<MaterialPtr> grey;

}  // namespace

Shader::Shader(std::string_view name, std::string_view source, Parameters defaults)
    : name(name), source(source), defaults(std::move(defaults)) {
    // The table keeps a bare pointer and a view of the name, so both must outlive every lookup.
    KnownShaders()[name] = this;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = KnownShaders().find(name);
    return found == KnownShaders().end() ? nullptr : found->second;
}

Material::Material(const Shader& shader, std::string name)
    : _shader(&shader), _name(std::move(name)), _parameters(shader.defaults), _version(NextMaterialVersion()) {
    if (_name.empty()) _name = shader.name;
}

MaterialPtr Material::Make(std::string_view shader, std::string name) {
    const Shader* found = Shader::Find(shader);
    if (!found) throw ParseError("there is no shader '" + std::string(shader) + "'");
    return std::make_shared<Material>(*found, std::move(name));
}

const MaterialPtr& Material::Grey() {
    if (!*grey) *grey = Make("Grey", "GrayImage");
    return *grey;
}

float Material::GetFloat(std::string_view name) const {
    return ValueOf<float>(_parameters, name);
}

Vec4 Material::GetVector(std::string_view name) const {
    return ValueOf<Vec4>(_parameters, name);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return ValueOf<TexturePtr>(_parameters, name);
}

void Material::Set(std::string_view name, Shader::Value value) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end())
        _parameters.emplace(name, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    _version = NextMaterialVersion();
}

void ReadLayoutValue(std::string_view text, MaterialPtr& value) {
    const std::vector<std::string> words = SplitWords(text);
    // Blank text gives null, and the loop below then has no words to apply to it.
    value = words.empty() ? nullptr : Material::Make(words.front());
    for (size_t i = 1; i < words.size(); ++i) ReadParameter(words[i], *value);
}

}  // namespace keepsake
