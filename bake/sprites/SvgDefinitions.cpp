/*
 * Stores definitions as text together with the ids they refer to, and collects those that a piece
 * of markup needs by following these references. Finding references is a plain text search, which
 * relies on the form in which MarkupOf writes elements.
 */
#include "bake/sprites/SvgDefinitions.h"

#include <sstream>

namespace keepsake::bake {

namespace {

// The ids that the markup uses and does not itself define.
std::vector<std::string> ReferencesOf(const std::string& markup) {
    std::vector<std::string> ids;
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            std::string id = markup.substr(at, markup.find_first_of(")\"", at) - at);
            // An id defined within the same markup needs nothing from outside. Repeated ids may
            // stay in the list, as Collect takes each one once.
            if (markup.find(" id=\"" + id + '"') == std::string::npos) ids.push_back(std::move(id));
        }
    }
    return ids;
}

}  // namespace

std::string MarkupOf(pugi::xml_node node) {
    std::ostringstream markup;
    // The printer puts attribute values in double quotes, whichever the sheet used, and
    // ReferencesOf searches for just that form.
    node.print(markup, "", pugi::format_raw);
    return markup.str();
}

void SvgDefinitions::AddFrom(const XmlSource& source) {
    for (const pugi::xml_node block : source.Root().children("defs")) {
        for (const pugi::xml_node node : block.children()) {
            const std::string id = node.attribute("id").value();
            if (id.empty()) throw source.ErrorAt(node, "a definition needs an id");
            const std::string markup = MarkupOf(node);
            // Only this object's own ids are compared, so a sheet may redefine a shared id and its
            // own version then takes precedence.
            if (!_definitions.emplace(id, Definition{markup, ReferencesOf(markup)}).second)
                throw source.ErrorAt(node, "#" + id + " is defined twice");
        }
    }
}

std::string SvgDefinitions::UsedBy(const std::string& markup) const {
    std::set<std::string> taken;
    std::string used;
    Collect(ReferencesOf(markup), taken, used);
    return used;
}

const SvgDefinitions::Definition* SvgDefinitions::Find(const std::string& id) const {
    if (const auto found = _definitions.find(id); found != _definitions.end()) return &found->second;
    return _shared ? _shared->Find(id) : nullptr;
}

void SvgDefinitions::Collect(const std::vector<std::string>& ids, std::set<std::string>& taken,
                             std::string& markup) const {
    for (const std::string& id : ids) {
        // Marked before its references are followed, so definitions that refer to each other in a
        // circle end here, and one used by several others is written once.
        if (!taken.insert(id).second) continue;
        // Starts from this object even for the references of a shared definition, so a sheet that
        // defines the same id replaces what the shared one draws with.
        const Definition* definition = Find(id);
        if (!definition) throw std::invalid_argument("#" + id + " is not defined");
        markup += definition->markup;
        Collect(definition->references, taken, markup);
    }
}

}  // namespace keepsake::bake
