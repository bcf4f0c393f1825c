#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace keepsake::bake {

/// Recolours drawings, so that one blouse serves four women and one street every hour of the day. It replaces each
/// "var(--name)" by its value and multiplies the colours written as "#rrggbb" by the colour of the light.
class Palette {
public:
    /// Takes each attribute of the element as a name and its value, to be lit like the rest of the drawing.
    void AddPaints(pugi::xml_node element);
    /// The same for what shines by itself and so keeps its colour: flames, lit windows.
    void AddLights(pugi::xml_node element);
    void Set(const std::string& name, const std::string& value) { _values[name] = {value, false}; }
    void SetTint(uint32_t tint) { _tint = tint; }

    /// Throws std::invalid_argument for a name that has no value.
    std::string Apply(std::string_view markup) const;

private:
    struct Value {
        std::string text;
        bool shines = false;
    };

    void AppendTinted(std::string_view markup, std::string& result) const;

    std::map<std::string, Value, std::less<>> _values;
    uint32_t _tint = 0xFFFFFF;
};

/// Reads "#rrggbb". Throws std::invalid_argument for anything else.
uint32_t ParseColour(std::string_view text);

}  // namespace keepsake::bake
