#pragma once

#include "game/data/rows/StoryRows.h"

// The rows of the girls' two tables, found by what they describe. Each gives the first such row, or null.
namespace keepsake {

const CorvaneGirlsStageInfo* FindStoryRow(int girlsId, int story);
const CorvaneGirlsInfo* FindGradeRow(int girlsId, int story, int grade);

}  // namespace keepsake
