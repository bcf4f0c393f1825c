/*
 * Fills a row's fields from text or bytes, and turns a text line into a record. Each time
 * ForEachField walks the column list in order, and std::visit picks the reader or writer for the
 * field's type. A record carries neither column names nor types, so the list itself is the format:
 * ReadField and EncodeField have to agree on every type, and bytes written with one list can't be
 * read with a reordered one.
 */
#include "game/data/DataRow.h"

#include <bit>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneBinaryReader.h"
#include "game/data/Cells.h"

namespace keepsake {

namespace {

/// The cells of one line, handed out from left to right.
class LineReader {
public:
    explicit LineReader(std::string_view line) : _cells(Split(line, '\t')) {}

    std::string_view Next() {
        if (_next >= _cells.size()) throw ParseError("The line ends before it.");
        // The view points into _cells, so it is good only while this reader lives.
        std::string_view cell = _cells[_next++];
        while (cell.starts_with('"')) cell.remove_prefix(1);
        while (cell.ends_with('"')) cell.remove_suffix(1);
        return cell;
    }

private:
    std::vector<std::string> _cells;
    size_t _next = 1;  // The first cell is where a '#' would stand.
};

template <class T>
void ReadField(CorvaneBinaryReader& body, T& field) {
    if constexpr (std::same_as<T, int>)
        field = body.Read7BitEncodedInt();
    else if constexpr (std::same_as<T, float>)
        field = body.ReadSingle();
    else if constexpr (std::same_as<T, bool>)
        field = body.ReadBoolean();
    else
        ReadCell(body.ReadString(), field);
}

// Low seven bits first, with the top bit set on each byte but the last: 300 gives the bytes AC 02.
// A negative int, cast to unsigned, takes five bytes.
std::string SevenBitEncoded(uint32_t value) {
    std::string bytes;
    for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

std::string LittleEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string WithLength(std::string_view bytes) {
    return SevenBitEncoded(static_cast<uint32_t>(bytes.size())).append(bytes);
}

// Text and arrays go out as the cell's own text, since ReadField passes them through ReadCell
// again.
template <class T>
std::string EncodeField([[maybe_unused]] const T& field, [[maybe_unused]] std::string_view cell) {
    if constexpr (std::same_as<T, int>)
        return SevenBitEncoded(static_cast<uint32_t>(field));
    else if constexpr (std::same_as<T, float>)
        return LittleEndian(std::bit_cast<uint32_t>(field));
    else if constexpr (std::same_as<T, bool>)
        return SevenBitEncoded(field);
    else
        return WithLength(cell);
}

void ForEachField(const ColumnList& columns, auto visit) {
    for (const TableColumn& column : columns) {
        try {
            std::visit([&](auto* field) { visit(*field); }, column.field);
        } catch (const ParseError& error) {
            throw TableError(Format("Column {0}: {1}", column.name, error.what()));
        }
    }
}

}  // namespace

void ReadColumns(const ColumnList& columns, std::string_view source, TableEncoding encoding) {
    if (encoding == TableEncoding::Text) {
        LineReader cells(source);
        ForEachField(columns, [&](auto& field) { ReadCell(cells.Next(), field); });
    } else {
        CorvaneBinaryReader body(source);
        ForEachField(columns, [&](auto& field) { ReadField(body, field); });
    }
}

std::string EncodeColumns(const ColumnList& columns, std::string_view line) {
    LineReader cells(line);
    std::string body;
    ForEachField(columns, [&](auto& field) {
        const std::string_view cell = cells.Next();
        // Parsing comes first, so a bad cell throws before anything is encoded from it.
        ReadCell(cell, field);
        body += EncodeField(field, cell);
    });
    // The length counts the body alone, not its own bytes.
    return WithLength(body);
}

}  // namespace keepsake
