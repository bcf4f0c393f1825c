/*
 * Copies a girl's progress out of her record and works out the power that her card asks for. The
 * two config pointers are borrowed, not owned.
 */
#include "game/shell/home/girls/HomeGirlData.h"

#include <algorithm>

#include "game/data/rows/StoryRows.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

HomeGirlData HomeGirlData::Of(int girlId) {
    const GirlsComponent& girls = *GameEntry::Girls;
    const GirlsData* girl = girls.GetGirlsData(girlId);
    if (!girl) return {};

    HomeGirlData data;
    data.GirlId = girlId;
    data.GirlName = girl->GirlName;
    data.GirlDis = girl->GirlDis;
    data.CurStory = girl->CurStory;
    data.CurGrade = girl->CurGrade;
    data.Difficulty = girls.GetGirlDifficulty(girlId);
    data.IsAllFinish = girl->IsAllFinish();
    data.IsReady = girl->IsReady();
    if (girl->GetCurStoryData()) data.NextGradeUnLockLevel = girl->GetReadyLevel();
    if (const GirlsGradeData* grade = girl->GetCurGradeData()) data.CurGradeFinishedLevel = grade->FinishedLevel;

    // The next grade is the following one of the same story, or else the first of the next story:
    // from story 2, grade 3 it tries 2/4 and then 3/1. If neither exists, the current config
    // stays.
    data.NextGradeConfig = data.CurGradeConfig = girls.GetGirlConfig(girlId, data.CurStory, data.CurGrade);
    if (girl->GetGradeData(data.CurStory, data.CurGrade + 1))
        data.NextGradeConfig = girls.GetGirlConfig(girlId, data.CurStory, data.CurGrade + 1);
    else if (girl->GetGradeData(data.CurStory + 1, 1))
        data.NextGradeConfig = girls.GetGirlConfig(girlId, data.CurStory + 1, 1);
    return data;
}

std::optional<int> HomeGirlData::RequiredPower() const {
    const CorvaneGirlsInfo* grade = IsReady ? CurGradeConfig : NextGradeConfig;
    if (IsAllFinish || !grade || grade->Avgvalue.empty()) return std::nullopt;
    const int stage = IsReady ? CurGradeFinishedLevel : 0;
    // The finished count is the index of the next stage. With five entries and five stages
    // finished, 5 is clamped to 4, the last entry.
    return grade->Avgvalue.at(std::clamp(stage, 0, static_cast<int>(grade->Avgvalue.size()) - 1));
}

}  // namespace keepsake
