#pragma once

#include <map>
#include <string>

#include "game/girls/roster/GirlsGradeData.h"

namespace keepsake {

struct CorvaneGirlsStageInfo;

/// One story of one girl. Its unlock levels are the logical girl's; its names and opening video are the display girl's.
struct GirlsStoryData {
    /// The display girl.
    int GirlID = 0;
    int StoryID = 0;
    /// Text keys.
    std::string GirlName, GirlDis;
    int GirlsUnlockLevel = 0;
    int StoryUnlockLevel = 0;
    int NormalOpen = 0;
    int DeepOpen = 0;
    bool IsUnlock = false;
    /// The first unfinished grade, or else the last; 0 when there is none.
    int CurGrade = 0;
    /// By grade number.
    std::map<int, GirlsGradeData> GradeDataDic;

    /// From a logical row. Throws `GirlsConfigError` when the display girl lacks the story.
    void InitData(const CorvaneGirlsStageInfo& row, int displayGirlId);
    void AddGradeData(GirlsGradeData grade);
    /// Works out `IsUnlock` and `CurGrade`.
    void RefreshProgress(int playerLevel, bool isGirlUnlock, bool isPreviousStoryFinish);

    // Null when there is none.
    const GirlsGradeData* GetGradeData(int grade) const;
    GirlsGradeData* GetGradeData(int grade);
    const GirlsGradeData* GetCurGradeData() const { return GetGradeData(CurGrade); }

    int GetDoneGradeCount() const;
    /// The picture id of the opening video, in the picture set now in force.
    int GetOpenResourceID() const;
    /// A story without grades is never finished.
    bool IsFinish() const;
};

}  // namespace keepsake
