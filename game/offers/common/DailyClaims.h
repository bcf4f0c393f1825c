#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "runtime/tables/Table.h"

// What the rewards that come once a day have in common.
namespace keepsake {

/// Whether the clock has network time. If not, says so in a toast and has the clock try again.
bool RequireNetworkTime();

/// All rows, rising by one column; equal ones keep the file's order.
template <class Row, class Column>
std::vector<const Row*> SortedRows(const Table<Row>& table, Column column) {
    std::vector<const Row*> sorted = table.FindAll([](const Row&) { return true; });
    std::ranges::stable_sort(sorted, {}, column);
    return sorted;
}

}  // namespace keepsake
