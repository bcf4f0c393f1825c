/*
 * Turns attributes into numbers and nodes into SVG text for the code that composes scenes. An
 * absent attribute gives a default, while one that is present but malformed throws.
 */
#include "bake/stories/SceneMarkup.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sprites/SvgDefinitions.h"

namespace keepsake::bake {

namespace {

template <class... Numbers>
void ReadNumbers(pugi::xml_attribute attribute, Numbers&... numbers) {
    // Leaves the numbers as the caller set them, which is how NumberOf gets its fallback and
    // PointOf its origin.
    if (!attribute) return;
    std::istringstream text(attribute.value());
    // The text must end right after the last number: "12 34" makes a point, but "12", "12,34" and
    // "12 34 " with a space at the end all throw.
    if (!(text >> ... >> numbers) || !text.eof())
        throw std::invalid_argument(fmt::format("'{}' needs {} number(s)", attribute.name(), sizeof...(numbers)));
}

}  // namespace

pugi::xml_node Named(pugi::xml_node parent, const char* tag, std::string_view name) {
    // The first match wins if a name occurs twice.
    for (const pugi::xml_node child : parent.children(tag))
        if (child.attribute("name").value() == name) return child;
    throw std::invalid_argument(fmt::format("there is no {} named '{}'", tag, name));
}

double NumberOf(pugi::xml_node element, const char* attribute, double fallback) {
    ReadNumbers(element.attribute(attribute), fallback);
    return fallback;
}

Point PointOf(pugi::xml_node element, const char* attribute) {
    Point point;
    ReadNumbers(element.attribute(attribute), point.x, point.y);
    return point;
}

// A missing element has no children and gives an empty string, so optional parts need no check
// before the call.
std::string InnerMarkup(pugi::xml_node element) {
    std::string markup;
    for (const pugi::xml_node child : element.children()) markup += MarkupOf(child);
    return markup;
}

std::string Use(std::string_view id) {
    return fmt::format(R"(<use href="#{}"/>)", id);
}

std::string Transformed(std::string_view transform, std::string_view markup) {
    return fmt::format(R"(<g transform="{}">{}</g>)", transform, markup);
}

}  // namespace keepsake::bake
