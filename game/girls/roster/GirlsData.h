#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/girls/roster/GirlsStoryData.h"

namespace keepsake {

/// One girl as the player sees her: her stories, where the player stands in them, and the pictures gained with her.
struct GirlsData {
    /// Her display id.
    int GirlId = 0;
    /// Text keys.
    std::string GirlName, GirlDis;
    int GirlUnlockLevel = 0;
    /// The first unfinished story and its grade, or else the last; 0 when there is none.
    int CurStory = 0, CurGrade = 0;
    bool IsGirlUnlock = false;
    /// By story number.
    std::map<int, GirlsStoryData> StoryDataDic;
    /// Picture ids, in the order they were gained.
    std::vector<int> PictureList;

    /// The first story gives her her id, names and unlock level.
    void AddStoryData(GirlsStoryData story);
    /// Loads what was saved of her, once her stories and grades are in.
    void InitData(int playerLevel);
    /// Works out what is unlocked, and the current story and grade.
    void RefreshProgress(int playerLevel);
    /// From now on, in later runs too, she and her stories wait for no player level. Her grades still do.
    void Grant();
    /// Saves the stages. A grade that is finished by this gives its picture.
    void SetGradeFinishLevel(int story, int grade, int finishLevel);
    /// Ignores one that she has.
    void AddPicture(int picId);

    // Null when there is none.
    const GirlsStoryData* GetStoryData(int story) const;
    GirlsStoryData* GetStoryData(int story);
    const GirlsGradeData* GetGradeData(int story, int grade) const;
    GirlsGradeData* GetGradeData(int story, int grade);
    const GirlsStoryData* GetCurStoryData() const { return GetStoryData(CurStory); }
    const GirlsGradeData* GetCurGradeData() const { return GetGradeData(CurStory, CurGrade); }

    int StoryCount() const { return static_cast<int>(StoryDataDic.size()); }
    bool HasPicture(int picId) const;
    int GetDoneGradeCount() const;
    bool IsAllFinish() const;
    /// Whether she has a level that can be played now.
    bool IsReady() const;
    /// The player level that she waits for next: her own, her story's or her grade's.
    int GetReadyLevel() const;

private:
    void SavePictureList() const;

    bool _isGranted = false;
};

}  // namespace keepsake
