#pragma once

#include <any>
#include <map>
#include <string_view>

#include "bake/tables/SourceTable.h"
#include "game/data/rows/AllRows.h"

namespace keepsake::bake {

/// All of tables/<Name>.txt, read by the game's own row classes.
class TableSources {
public:
    /// Reports each row that does not parse or repeats an id, and leaves it out. A missing table throws a BakeError.
    explicit TableSources(BakePlan& plan);

    template <class Row>
    const SourceTable<Row>& Get() const {
        return std::any_cast<const SourceTable<Row>&>(_tables.at(Row::TableName));
    }

    const BakePlan& Plan() const { return _plan; }

private:
    const BakePlan& _plan;
    std::map<std::string_view, std::any> _tables;
};

}  // namespace keepsake::bake
