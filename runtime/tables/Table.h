#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "runtime/tables/TableBase.h"

namespace keepsake {

/// The rows of one data table, in the file's order. They stay where they are for the whole run, so pointers to them may
/// be kept. A `Row` has an `Id`, as a field or a method, and parses itself, throwing at any fault:
///
///     void ParseDataRow(std::string_view source, TableEncoding encoding);   // One line, or one record's body.
template <class Row>
class Table final : public TableBase {
public:
    /// Null when there is none.
    const Row* Find(int id) const {
        const auto index = IndexOf(id);
        return index ? &_rows[*index] : nullptr;
    }
    /// The first that meets the condition; null when there is none.
    template <std::predicate<const Row&> Condition>
    const Row* Find(Condition condition) const {
        for (const Row& row : _rows)
            if (condition(row)) return &row;
        return nullptr;
    }
    template <std::predicate<const Row&> Condition>
    std::vector<const Row*> FindAll(Condition condition) const {
        std::vector<const Row*> found;
        for (const Row& row : _rows)
            if (condition(row)) found.push_back(&row);
        return found;
    }
    /// Throws `TableError` when there is none.
    const Row& At(int id) const {
        if (const Row* row = Find(id)) return *row;
        ThrowMissingRow(id);
    }
    /// For rewriting a cell in memory. The id must stay as it is.
    Row& Edit(int id) { return const_cast<Row&>(At(id)); }

    const std::vector<Row>& Rows() const { return _rows; }
    size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    int AddRow(std::string_view source, TableEncoding encoding) override {
        Row& row = _rows.emplace_back();
        row.ParseDataRow(source, encoding);
        return std::invoke(&Row::Id, row);
    }
    void ClearRows() override { _rows.clear(); }

    std::vector<Row> _rows;
};

}  // namespace keepsake
