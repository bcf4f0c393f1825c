/*
 * Reads XML into plain elements that remember their file and line, and offers the attribute edits
 * with which styles and pieces are merged later. Errors thrown here carry that place, so a mistake
 * can still be traced after attributes have moved between elements.
 */
#include "engine/scene/layout/LayoutElement.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/Strings.h"

namespace keepsake {

namespace {

bool AddsUp(std::string_view name) {
    return name == "script" || name == "bind" || name == "label.style" || name == "label.bind";
}

struct XmlFile {
    const std::string& name;
    std::string_view text;

    std::string Where(ptrdiff_t offset) const {
        return name + ":" + std::to_string(1 + std::ranges::count(text.substr(0, offset), '\n'));
    }

    LayoutElement Read(pugi::xml_node node) const {
        LayoutElement element{node.name(), Where(node.offset_debug())};
        // The default parse options drop comments and text that is only white space, so what fails
        // here is real content between the tags.
        if (node.type() != pugi::node_element) element.Fail("stray text: " + std::string(Trim(node.value())));
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.Find(attribute.name())) element.Fail(std::string(attribute.name()) + " is given twice");
            element.attributes.push_back({attribute.name(), attribute.value(), element.where});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(Read(child));
        return element;
    }
};

}  // namespace

void LayoutAttribute::Fail(const std::string& problem) const {
    // An override has no place in a file, and is reported as it was typed.
    if (where.empty()) throw OverrideError(name + "=" + value + ": " + problem);
    throw LayoutError(where + ": " + name + "=\"" + value + "\": " + problem);
}

LayoutElement LayoutElement::FromXml(const std::string& file, std::string_view xml) {
    const XmlFile source{file, xml};
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(source.Where(result.offset) + ": " + result.description());
    // Catches anything after the root, whether a second element or loose text.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw LayoutError(source.Where(second.offset_debug()) + ": a layout has only one root");
    return source.Read(document.document_element());
}

// The pointer leads into `attributes`, so a later `Set` or `Take` on the same element can
// invalidate it.
const LayoutAttribute* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string LayoutElement::ValueOf(std::string_view name) const {
    const LayoutAttribute* attribute = Find(name);
    return attribute ? attribute->value : std::string();
}

std::optional<LayoutAttribute> LayoutElement::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    LayoutAttribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

void LayoutElement::Set(LayoutAttribute attribute) {
    const auto earlier = Take(attribute.name);
    // With script="Spin" already there, setting script="Fade" gives "Spin Fade"; for other names
    // the new value simply replaces the old.
    if (earlier && AddsUp(attribute.name)) attribute.value = earlier->value + " " + attribute.value;
    attributes.push_back(std::move(attribute));
}

void LayoutElement::SetAll(const LayoutElement& other) {
    // The other element's attributes win over those already here, so callers apply the weakest
    // source first.
    for (const LayoutAttribute& attribute : other.attributes) Set(attribute);
}

void LayoutElement::Fail(const std::string& problem) const {
    throw LayoutError(where + ": " + problem);
}

}  // namespace keepsake
