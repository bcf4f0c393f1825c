/*
 * Holds one girl's stories, gained pictures and grant, and derives from them whether she is
 * unlocked and which story and grade are current. The stories must be added before InitData, which
 * reads the saved values under keys made from GirlId. RefreshProgress does the deriving, so a
 * change of level, a grant or a finished stage has to be followed by it, or CurStory and CurGrade
 * go stale.
 */
#include "game/girls/roster/GirlsData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Format.h"
#include "game/data/constants/SettingKeys.h"
#include "game/girls/IdList.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

void GirlsData::AddStoryData(GirlsStoryData story) {
    // The girl's own fields come from the first story added; those of later stories are not
    // compared with them.
    if (StoryDataDic.empty()) {
        GirlId = story.GirlID;
        GirlName = story.GirlName;
        GirlDis = story.GirlDis;
        GirlUnlockLevel = story.GirlsUnlockLevel;
    }
    // Read before the move, which may leave the story empty.
    const int number = story.StoryID;
    StoryDataDic.emplace(number, std::move(story));
}

void GirlsData::InitData(int playerLevel) {
    PictureList = ReadIdList(GameEntry::Setting->GetString(Format(Constant::Setting::GirlsPictureListKey, GirlId)));
    _isGranted = GameEntry::Setting->GetBool(Format(Constant::Setting::GirlsGrantedKey, GirlId));
    RefreshProgress(playerLevel);
}

void GirlsData::RefreshProgress(int playerLevel) {
    // The highest int passes the girl's level threshold and is handed on to her stories as well.
    if (_isGranted) playerLevel = std::numeric_limits<int>::max();
    IsGirlUnlock = playerLevel >= GirlUnlockLevel;

    const GirlsStoryData* current = nullptr;
    // The first story has none before it, so it counts as following a finished one.
    bool isPreviousFinished = true;
    for (auto& [number, story] : StoryDataDic) {
        story.RefreshProgress(playerLevel, IsGirlUnlock, isPreviousFinished);
        isPreviousFinished = story.IsFinish();
        // Moves on only while the story held so far is finished. With story 1 finished and 2 and 3
        // open, it stops at 2; with all finished, it ends at the last.
        if (!current || current->IsFinish()) current = &story;
    }
    CurStory = current ? current->StoryID : 0;
    CurGrade = current ? current->CurGrade : 0;
}

void GirlsData::Grant() {
    _isGranted = true;
    GameEntry::Setting->SetBool(Format(Constant::Setting::GirlsGrantedKey, GirlId), true);
    // The true level is passed; the flag set above makes RefreshProgress replace it.
    RefreshProgress(GameEntry::Exp->CurLevel());
}

void GirlsData::SetGradeFinishLevel(int story, int grade, int finishLevel) {
    GirlsGradeData* record = GetGradeData(story, grade);
    if (!record) return;
    const bool wasFinished = record->IsFinish();
    record->SetFinishLevel(finishLevel);
    // The picture is gained only on the step from unfinished to finished, so setting a finished
    // grade again adds nothing.
    if (!wasFinished && record->IsFinish()) AddPicture(record->PictureID);
    RefreshProgress(GameEntry::Exp->CurLevel());
}

void GirlsData::AddPicture(int picId) {
    // A repeated picture also leaves the last picture id as it was.
    if (picId <= 0 || HasPicture(picId)) return;
    PictureList.push_back(picId);
    SavePictureList();
    GameEntry::Setting->SetInt(Constant::Setting::GirlsLastPictureIDKey, picId);
}

const GirlsStoryData* GirlsData::GetStoryData(int story) const {
    const auto found = StoryDataDic.find(story);
    return found == StoryDataDic.end() ? nullptr : &found->second;
}

GirlsStoryData* GirlsData::GetStoryData(int story) {
    // Without as_const this overload would call itself without end.
    return const_cast<GirlsStoryData*>(std::as_const(*this).GetStoryData(story));
}

const GirlsGradeData* GirlsData::GetGradeData(int story, int grade) const {
    const GirlsStoryData* record = GetStoryData(story);
    return record ? record->GetGradeData(grade) : nullptr;
}

GirlsGradeData* GirlsData::GetGradeData(int story, int grade) {
    return const_cast<GirlsGradeData*>(std::as_const(*this).GetGradeData(story, grade));
}

bool GirlsData::HasPicture(int picId) const {
    return std::ranges::find(PictureList, picId) != PictureList.end();
}

int GirlsData::GetDoneGradeCount() const {
    int count = 0;
    for (const auto& [number, story] : StoryDataDic) count += story.GetDoneGradeCount();
    return count;
}

bool GirlsData::IsAllFinish() const {
    // all_of is true for an empty range, so a girl without stories has to be ruled out first.
    return !StoryDataDic.empty() &&
           std::ranges::all_of(StoryDataDic, [](const auto& entry) { return entry.second.IsFinish(); });
}

bool GirlsData::IsReady() const {
    const GirlsGradeData* grade = GetCurGradeData();
    // The null test leads, since later terms read through the grade.
    return grade && IsGirlUnlock && GetCurStoryData()->IsUnlock && grade->IsUnlock() && !grade->IsFinish();
}

// Gives the level of the first lock met, from girl to story to grade. If she opens at 10 and her
// current story at 15, the answer is 10 while she is locked, then 15 while the story is. Without a
// story or grade it is 0.
int GirlsData::GetReadyLevel() const {
    if (!IsGirlUnlock) return GirlUnlockLevel;
    const GirlsStoryData* story = GetCurStoryData();
    if (!story) return 0;
    if (!story->IsUnlock) return story->StoryUnlockLevel;
    const GirlsGradeData* grade = story->GetCurGradeData();
    return grade ? grade->UnlockLevel : 0;
}

void GirlsData::SavePictureList() const {
    // InitData reads this back through ReadIdList, so the two must agree on the format.
    GameEntry::Setting->SetString(Format(Constant::Setting::GirlsPictureListKey, GirlId), Join(PictureList, ","));
}

}  // namespace keepsake
