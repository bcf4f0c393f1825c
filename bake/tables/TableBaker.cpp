/*
 * Takes the tables from source text to assets in stages: read the rows, check each area's rules,
 * then check what spans the tables and add both encodings of every table. Reports in the first two
 * stages end the run before any asset is added.
 */
#include "bake/tables/TableBaker.h"

#include "bake/tables/TableRules.h"
#include "bake/tables/TableSources.h"
#include "game/data/TableWriter.h"

namespace keepsake::bake {

void BakeTables(BakePlan& plan) {
    // Each stage relies on the one before, and would only repeat its faults in other words.
    const size_t earlierErrors = plan.Errors().size();
    // Compares with the count at the start, so errors that other bakers reported do not stop the
    // tables.
    const auto hasFailed = [&] { return plan.Errors().size() > earlierErrors; };

    const TableSources tables(plan);
    if (hasFailed()) return;

    for (const auto check : {CheckStoryRules, CheckGiftRules, CheckStoreRules, CheckOfferRules, CheckShellRules})
        check(tables);
    if (hasFailed()) return;

    CheckProgression(tables);
    CheckReferences(tables);
    ForEachRowClass([&]<class Row>(const Row&) {
        const std::string name(Row::TableName);
        // Both encodings come from the same source text and not from the parsed rows.
        const std::string text = plan.Read(tables.Get<Row>().file);
        plan.AddAsset("DataTables/Txt/" + name + ".txt", Product::Of(text));
        plan.AddAsset("DataTables/Bytes/" + name + ".bytes", Product::Of(TableTextToBytes<Row>(text)));
    });
}

}  // namespace keepsake::bake
