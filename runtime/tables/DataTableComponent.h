#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "runtime/core/Component.h"
#include "runtime/tables/Table.h"

namespace keepsake {

struct LoadDataTableSuccessEventArgs {
    std::string assetName;
    std::any userData;
};

struct LoadDataTableFailureEventArgs {
    std::string assetName;
    std::string errorMessage;
    std::any userData;
};

/// Holds the data tables, each found by its row class, and by a name where several share one.
///
///     for (const GiftInfo& gift : tables.GetTable<GiftInfo>()) ...
///     if (const GiftInfo* gift = tables.FindRow<GiftInfo>(id)) ...
class DataTableComponent : public Component {
public:
    /// An empty table, or the one that is there already.
    template <class Row>
    Table<Row>& CreateTable(const std::string& name = {}) {
        std::unique_ptr<TableBase>& table = _tables[{typeid(Row), name}];
        if (!table) table = std::make_unique<Table<Row>>();
        return static_cast<Table<Row>&>(*table);
    }
    /// Fills the table from an asset, as bytes when its name ends in ".bytes" and otherwise as text. One of the two
    /// events above follows in a later frame.
    void ReadData(TableBase& table, const std::string& assetName, const std::any& userData = {});

    /// Null when it has not been created.
    template <class Row>
    Table<Row>* FindTable(const std::string& name = {}) const {
        return static_cast<Table<Row>*>(Find(typeid(Row), name));
    }
    /// Throws `TableError` when it has not been created.
    template <class Row>
    Table<Row>& GetTable(const std::string& name = {}) const {
        if (Table<Row>* table = FindTable<Row>(name)) return *table;
        ThrowMissingTable(typeid(Row));
    }
    /// Null when there is no such table or no such row.
    template <class Row>
    const Row* FindRow(int id) const {
        const Table<Row>* table = FindTable<Row>();
        return table ? table->Find(id) : nullptr;
    }

private:
    TableBase* Find(std::type_index row, const std::string& name) const;
    [[noreturn]] static void ThrowMissingTable(const std::type_info& row);

    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<TableBase>> _tables;
};

}  // namespace keepsake
