/*
 * Parses XML text and notes the byte offset of each newline, so that the offset pugixml gives for
 * a node or a parse error can be turned into a row by binary search.
 */
#include "bake/core/XmlSource.h"

#include <algorithm>

namespace keepsake::bake {

XmlSource::XmlSource(std::string file, const std::string& text) : _file(std::move(file)) {
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        _lineEnds.push_back(static_cast<ptrdiff_t>(end));
    // The line ends must be complete by now, because a parse error is already placed with RowAt.
    if (const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size()); !result)
        throw BakeError(_file, RowAt(result.offset), result.description());
}

int XmlSource::RowAt(ptrdiff_t offset) const {
    // Counts the line ends before the offset: with newlines at 3 and 7, offset 5 has one before it
    // and is on row 2.
    return static_cast<int>(std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset) - _lineEnds.begin()) + 1;
}

}  // namespace keepsake::bake
