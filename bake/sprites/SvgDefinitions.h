#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/core/XmlSource.h"

namespace keepsake::bake {

/// The gradients, filters and shapes that sprites refer to by id. A sprite is given only those it uses, so editing one
/// redraws no more than it must.
class SvgDefinitions {
public:
    /// Ids not found here are looked for in `shared`, which must outlive this.
    explicit SvgDefinitions(const SvgDefinitions* shared = nullptr) : _shared(shared) {}

    /// Takes the children of the source's <defs> elements. Throws a BakeError for a missing or repeated id.
    void AddFrom(const XmlSource& source);

    /// The markup of all that `markup` refers to, directly or not. Throws std::invalid_argument for an unknown id.
    std::string UsedBy(const std::string& markup) const;

private:
    struct Definition {
        std::string markup;
        std::vector<std::string> references;
    };

    const Definition* Find(const std::string& id) const;
    void Collect(const std::vector<std::string>& ids, std::set<std::string>& taken, std::string& markup) const;

    const SvgDefinitions* _shared;
    std::unordered_map<std::string, Definition> _definitions;
};

/// An element and all inside it, as text.
std::string MarkupOf(pugi::xml_node node);

}  // namespace keepsake::bake
