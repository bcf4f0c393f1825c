/*
 * Rewrites SVG text in one pass from left to right: Apply cuts it at the variables and hands the
 * stretches between them to AppendTinted, which multiplies the colours it finds by the tint. The
 * values of paints go the same way, while those of lights are copied as they are. The tint is read
 * when Apply runs, so SetTint and the Add methods may be called in any order, but a name set twice
 * keeps its last value.
 */
#include "bake/stories/Palette.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace keepsake::bake {

namespace {

constexpr std::string_view VariableOpening = "var(--";
constexpr size_t ColourLength = 7;

std::optional<uint32_t> AsColour(std::string_view text) {
    if (text.size() != ColourLength || text[0] != '#') return std::nullopt;
    uint32_t colour = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, colour, 16).ptr != end) return std::nullopt;
    return colour;
}

// Works channel by channel and rounds down, so a white tint changes nothing: 0x80 under a tint of
// 0x80 gives 128 * 128 / 255 = 64, which is 0x40.
uint32_t Multiply(uint32_t colour, uint32_t tint) {
    uint32_t product = 0;
    for (const int shift : {0, 8, 16}) product |= ((colour >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 0xFF << shift;
    return product;
}

}  // namespace

void Palette::AddPaints(pugi::xml_node element) {
    for (const pugi::xml_attribute paint : element.attributes()) Set(paint.name(), paint.value());
}

void Palette::AddLights(pugi::xml_node element) {
    for (const pugi::xml_attribute light : element.attributes()) _values[light.name()] = {light.value(), true};
}

std::string Palette::Apply(std::string_view markup) const {
    std::string result;
    result.reserve(markup.size());
    for (size_t at = markup.find(VariableOpening); at != markup.npos; at = markup.find(VariableOpening)) {
        AppendTinted(markup.substr(0, at), result);
        markup.remove_prefix(at + VariableOpening.size());

        const std::string_view name = markup.substr(0, markup.find(')'));
        const auto found = _values.find(name);
        // Without a closing bracket `name` is all the rest of the markup, hence the comparison of
        // sizes. Past this check the bracket is there and can be removed together with the name.
        if (found == _values.end() || name.size() == markup.size())
            throw std::invalid_argument(fmt::format("--{} has no value", name));
        if (found->second.shines) {
            result += found->second.text;
        } else {
            AppendTinted(found->second.text, result);
        }
        markup.remove_prefix(name.size() + 1);
    }
    AppendTinted(markup, result);
    return result;
}

// The value of a paint has no quote after it, so there the colour runs to the end of the text.
void Palette::AppendTinted(std::string_view markup, std::string& result) const {
    for (size_t at = markup.find('#'); at != markup.npos; at = markup.find('#')) {
        // Only a whole value is a colour: "#facade-door" and "url(#beaded)" are references.
        const std::string_view value = markup.substr(at, markup.find('"', at) - at);
        const std::optional<uint32_t> colour = AsColour(value);
        result += markup.substr(0, at);
        result += colour ? fmt::format("#{:06x}", Multiply(*colour, _tint)) : std::string(value);
        markup.remove_prefix(at + value.size());
    }
    result += markup;
}

uint32_t ParseColour(std::string_view text) {
    if (const std::optional<uint32_t> colour = AsColour(text)) return *colour;
    throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
}

}  // namespace keepsake::bake
