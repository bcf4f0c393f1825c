/*
 * Cuts a file into rows and indexes them by id. Parse takes one source after another off the front
 * of the file, has the derived class append it as a row, and notes the row's position under the id
 * it returns. The index and the rows must grow and be cleared together, since a position from the
 * one is used to look into the other.
 */
#include "runtime/tables/TableBase.h"

#include "engine/core/Format.h"

namespace keepsake {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Takes what is left when count is larger, as it is when the last line has no line end and the
// search gives npos.
std::string_view Take(std::string_view& rest, size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string_view> NextLine(std::string_view& rest) {
    while (!rest.empty()) {
        const std::string_view line = Take(rest, rest.find_first_of("\r\n"));
        // Drops a single character. After "\r\n" the '\n' remains, and is passed over as an empty
        // line.
        Take(rest, 1);
        if (!line.empty() && line.front() != '#') return line;
    }
    return std::nullopt;
}

uint64_t TakeLength(std::string_view& rest) {
    constexpr int MaxBytes = 5;
    uint64_t length = 0;
    for (int i = 0; i < MaxBytes && !rest.empty(); ++i) {
        const auto byte = static_cast<uint8_t>(Take(rest, 1).front());
        // The lowest seven bits come first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        length |= uint64_t{byte & 0x7Fu} << 7 * i;
        if (byte < 0x80) return length;
    }
    throw TableError("7 bit encoded int is invalid.");
}

std::optional<std::string_view> NextRecord(std::string_view& rest) {
    if (rest.empty()) return std::nullopt;
    const uint64_t length = TakeLength(rest);
    // Has to be tested here, because Take would quietly return a shorter record.
    if (length > rest.size()) throw TableError("The file ends inside the row.");
    return Take(rest, length);
}

}  // namespace

void TableBase::Parse(std::string_view file, TableEncoding encoding) {
    Clear();
    const bool isText = encoding == TableEncoding::Text;
    if (isText && file.starts_with(ByteOrderMark)) file.remove_prefix(ByteOrderMark.size());
    try {
        while (const auto source = isText ? NextLine(file) : NextRecord(file)) {
            const int id = AddRow(*source, encoding);
            // The size before the insertion is the position of the row just added: 0 for the
            // first.
            if (!_indexById.emplace(id, _indexById.size()).second) throw TableError(Format("Id {0} is repeated.", id));
        }
    } catch (const std::exception& error) {
        // Must be read before Clear. It counts rows from 1, and skipped lines are not among them.
        const size_t row = _indexById.size() + 1;
        Clear();
        throw TableError(Format("Row {0}: {1}", row, error.what()));
    }
}

std::optional<size_t> TableBase::IndexOf(int id) const {
    const auto found = _indexById.find(id);
    return found == _indexById.end() ? std::nullopt : std::optional(found->second);
}

void TableBase::ThrowMissingRow(int id) {
    throw TableError(Format("The table has no row with id {0}.", id));
}

void TableBase::Clear() {
    _indexById.clear();
    ClearRows();
}

}  // namespace keepsake
