/*
 * Holds one story built from two rows: the logical girl's gives the unlock levels, the display
 * girl's the names and opening videos. InitData and AddGradeData fill it. RefreshProgress must run
 * after them, and again when the level or a grade changes, because IsUnlock and CurGrade are
 * stored results.
 */
#include "game/girls/roster/GirlsStoryData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsConfigError.h"
#include "game/girls/roster/GirlsTables.h"

namespace keepsake {

void GirlsStoryData::InitData(const CorvaneGirlsStageInfo& row, int displayGirlId) {
    const CorvaneGirlsStageInfo* shown = FindStoryRow(displayGirlId, row.Story);
    if (!shown) throw GirlsConfigError(Format("lose girlconfig：{0}/{1}", displayGirlId, row.Story));

    GirlID = displayGirlId;
    StoryID = row.Story;
    GirlsUnlockLevel = row.GirlsUnlock;
    StoryUnlockLevel = row.StoryUnlock;
    GirlName = shown->Name;
    GirlDis = shown->Dis;
    NormalOpen = shown->NormalOpen;
    DeepOpen = shown->DeepOpen;
}

void GirlsStoryData::AddGradeData(GirlsGradeData grade) {
    const int number = grade.Grade;
    // A second grade with the same number is dropped; the first one stays.
    GradeDataDic.emplace(number, std::move(grade));
}

void GirlsStoryData::RefreshProgress(int playerLevel, bool isGirlUnlock, bool isPreviousStoryFinish) {
    // Story 1 has no earlier story to wait for, but still needs the girl and the level.
    IsUnlock = isGirlUnlock && playerLevel >= StoryUnlockLevel && (isPreviousStoryFinish || StoryID == 1);
    CurGrade = 0;
    // The map runs in ascending order: with grade 1 finished and 2 and 3 open, this stops at 2;
    // with all finished it ends on 3.
    for (const auto& [number, grade] : GradeDataDic) {
        CurGrade = number;
        if (!grade.IsFinish()) break;
    }
}

const GirlsGradeData* GirlsStoryData::GetGradeData(int grade) const {
    const auto found = GradeDataDic.find(grade);
    return found == GradeDataDic.end() ? nullptr : &found->second;
}

GirlsGradeData* GirlsStoryData::GetGradeData(int grade) {
    return const_cast<GirlsGradeData*>(std::as_const(*this).GetGradeData(grade));
}

int GirlsStoryData::GetDoneGradeCount() const {
    const auto isFinished = [](const auto& entry) { return entry.second.IsFinish(); };
    return static_cast<int>(std::ranges::count_if(GradeDataDic, isFinished));
}

int GirlsStoryData::GetOpenResourceID() const {
    return PictureComponent::IsDeepPictureSet() ? DeepOpen : NormalOpen;
}

bool GirlsStoryData::IsFinish() const {
    return !GradeDataDic.empty() && GetDoneGradeCount() == std::ssize(GradeDataDic);
}

}  // namespace keepsake
