#pragma once

#include <any>
#include <string>
#include <string_view>

namespace keepsake {

class DataTableComponent;

/// Loads a table by its name. Afterwards it is found by its row class: `tables.GetTable<CorvaneSoundInfo>()`.
class DataTableExtension {
public:
    /// "SoundInfo" is the table of `CorvaneSoundInfo`, and "SoundInfo_Extra" a second one, named "Extra". The
    /// component's success or failure event follows with `userData`; a name that fits no row class only gets a warning.
    static void LoadDataTable(DataTableComponent& tables, std::string_view tableName, const std::string& assetName,
                              const std::any& userData = {});
};

}  // namespace keepsake
