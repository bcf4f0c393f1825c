/*
 * Creates a table from its name and starts reading its data. The name's first part, behind the
 * configured prefix, forms a full class name; CreateTable compares it with that of each row class
 * and makes the table of the matching type, which is how a run-time string selects a template
 * argument. The configured namespace and prefix must equal the Standard ones, or nothing matches.
 */
#include "game/data/DataTableExtension.h"

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "game/data/rows/AllRows.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

PerRun<std::string> dataRowClassPrefixName;

const std::string& ConfiguredPrefix() {
    // The dot keeps the joined text from being empty, so the settings are read only once.
    // CorvaneConfig has to be set by then.
    if (dataRowClassPrefixName->empty()) {
        const CorvaneConfigComponent& config = *CorvaneGameEntryBase::CorvaneConfig;
        *dataRowClassPrefixName = Format("{0}.{1}", config.CustomStr(CorvaneConstant::Config::CustomNameSpace),
                                         config.CustomStr(CorvaneConstant::Config::CustomFilePrefix));
    }
    return *dataRowClassPrefixName;
}

/// Null when no row class has that full name.
TableBase* CreateTable(DataTableComponent& tables, std::string_view className, const std::string& name) {
    using namespace CorvaneConstant::Standard;
    TableBase* table = nullptr;
    ForEachRowClass([&]<class Row>(Row) {
        if (className == Format("{0}.{1}{2}", NameSpace, FilePrefix, Row::TableName))
            table = &tables.CreateTable<Row>(name);
    });
    return table;
}

}  // namespace

void DataTableExtension::LoadDataTable(DataTableComponent& tables, std::string_view tableName,
                                       const std::string& assetName, const std::any& userData) {
    const auto parts = Split(tableName, '_');
    if (tableName.empty() || parts.size() > 2) return CorvaneDebug::LogW("Data table name is invalid.");

    const std::string className = ConfiguredPrefix() + parts[0];
    // Without a second part the table gets an empty name.
    TableBase* table = CreateTable(tables, className, parts.size() == 2 ? parts[1] : "");
    if (!table) return CorvaneDebug::LogW("Can not get data row type with class name '{0}'.", className);
    tables.ReadData(*table, assetName, userData);
}

}  // namespace keepsake
