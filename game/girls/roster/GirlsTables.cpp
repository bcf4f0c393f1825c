/*
 * Searches the story and grade tables with a predicate that compares the girl's id just as it is
 * given, so the caller decides whether a display girl or a logical girl is meant.
 */
#include "game/girls/roster/GirlsTables.h"

#include "game/shell/GameEntry.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

const CorvaneGirlsStageInfo* FindStoryRow(int girlsId, int story) {
    return GameEntry::DataTable->GetTable<CorvaneGirlsStageInfo>().Find(
        [&](const CorvaneGirlsStageInfo& row) { return row.GirlsID == girlsId && row.Story == story; });
}

const CorvaneGirlsInfo* FindGradeRow(int girlsId, int story, int grade) {
    return GameEntry::DataTable->GetTable<CorvaneGirlsInfo>().Find([&](const CorvaneGirlsInfo& row) {
        return row.GirlsID == girlsId && row.Story == story && row.Grade == grade;
    });
}

}  // namespace keepsake
