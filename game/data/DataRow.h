#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/platform/CorvaneModelBase.h"
#include "runtime/tables/TableBase.h"

namespace keepsake {

/// One column of a table, and the field of a row that holds it.
struct TableColumn {
    std::string_view name;
    std::variant<int*, float*, bool*, std::string*, std::vector<int>*, std::vector<float>*, std::vector<std::string>*>
        field;
};

/// In the file's order, beginning with the id.
using ColumnList = std::vector<TableColumn>;

/// Fills the fields from a line of text or from a record's body. Throws `TableError`, naming the column.
///
/// A line is cells between tabs, each trimmed of double quotes; the first is not read. In a body an int is
/// 7-bit-encoded, a float four bytes, a bool one, and a text or an array its cell's text after a length.
void ReadColumns(const ColumnList& columns, std::string_view source, TableEncoding encoding);
/// Fills the fields from a line of text, and gives the same row as a record: its length and its body.
std::string EncodeColumns(const ColumnList& columns, std::string_view line);

/// The base of a row class, whose one `Columns` list drives both encodings.
template <class Row, class Base = CorvaneModelBase>
struct DataRow : Base {
    void ParseDataRow(std::string_view source, TableEncoding encoding) {
        ReadColumns(static_cast<Row*>(this)->Columns(), source, encoding);
    }
};

}  // namespace keepsake
