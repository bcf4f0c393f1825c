#pragma once

#include "game/data/DataRow.h"
#include "runtime/tables/Table.h"

namespace keepsake {

/// Turns a text table into a byte table of the same rows. Throws `TableError` for whatever loading the text would.
template <class Row>
std::string TableTextToBytes(std::string_view text) {
    struct EncodedRow : Row {
        std::string record;

        void ParseDataRow(std::string_view line, TableEncoding) { record = EncodeColumns(this->Columns(), line); }
    };
    Table<EncodedRow> table;
    table.Parse(text, TableEncoding::Text);

    std::string bytes;
    for (const EncodedRow& row : table) bytes += row.record;
    return bytes;
}

}  // namespace keepsake
