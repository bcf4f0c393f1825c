/*
 * Reads every table's text into typed rows, each carrying its file and line so that later checks
 * can blame it. The tables are stored by name, and Get casts back to the row class that they were
 * read with.
 */
#include "bake/tables/TableSources.h"

#include <set>
#include <sstream>

namespace keepsake::bake {
namespace {

template <class Row>
SourceTable<Row> ReadTable(BakePlan& plan) {
    SourceTable<Row> table{{&plan, "tables/" + std::string(Row::TableName) + ".txt"}, {}};
    std::istringstream lines(plan.Read(table.file));
    std::set<int> ids;
    SourceLine place = table;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are skipped, so that reports name the line in the
        // file.
        ++place.line;
        if (line.empty() || line.starts_with('#')) continue;
        try {
            SourceRow<Row> row{{}, place};
            row.ParseDataRow(line, TableEncoding::Text);
            // The first row with an id wins.
            if (row.Require(ids.insert(row.Id).second, "the id is repeated")) table.rows.push_back(std::move(row));
        } catch (const TableError& error) {
            plan.Report(place.file, place.line, error.what());
        }
    }
    return table;
}

}  // namespace

TableSources::TableSources(BakePlan& plan) : _plan(plan) {
    ForEachRowClass([&]<class Row>(const Row&) { _tables.emplace(Row::TableName, ReadTable<Row>(plan)); });
}

}  // namespace keepsake::bake
