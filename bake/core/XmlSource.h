#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/core/BakeError.h"

namespace keepsake::bake {

/// A parsed XML source that can tell on which row an element stands.
class XmlSource {
public:
    /// Throws a BakeError if the text is not well formed.
    XmlSource(std::string file, const std::string& text);

    const std::string& File() const { return _file; }
    pugi::xml_node Root() const { return _document.document_element(); }
    int RowOf(pugi::xml_node node) const { return RowAt(node.offset_debug()); }
    BakeError ErrorAt(pugi::xml_node node, const std::string& reason) const { return {_file, RowOf(node), reason}; }

private:
    int RowAt(ptrdiff_t offset) const;

    std::string _file;
    std::vector<ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

}  // namespace keepsake::bake
