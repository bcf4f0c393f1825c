/*
 * Collects the TableName of each row class on the first call, and returns that same list from then
 * on.
 */
#include "game/data/CorvaneDataTableNameList.h"

#include "game/data/rows/AllRows.h"

namespace keepsake {

const std::vector<std::string_view>& CorvaneDataTableNameList::DataTableNames() {
    static const auto names = [] {
        std::vector<std::string_view> list;
        ForEachRowClass([&]<class Row>(Row) { list.push_back(Row::TableName); });
        return list;
    }();
    return names;
}

}  // namespace keepsake
