#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "bake/stories/Scene.h"

// Reading the elements that describe scenes, and writing the SVG made from them. What cannot be read throws
// std::invalid_argument.

namespace keepsake::bake {

/// The child of that tag whose "name" attribute is `name`.
pugi::xml_node Named(pugi::xml_node parent, const char* tag, std::string_view name);

double NumberOf(pugi::xml_node element, const char* attribute, double fallback = 0);
/// Two numbers with a space between them; the origin when the attribute is absent.
Point PointOf(pugi::xml_node element, const char* attribute);

/// All that is inside the element, as text.
std::string InnerMarkup(pugi::xml_node element);

/// Draws the definition with that id.
std::string Use(std::string_view id);
std::string Transformed(std::string_view transform, std::string_view markup);

}  // namespace keepsake::bake
