/*
 * Builds the roster from two tables, stories first and then the grades inside them, lays the saved
 * progress over it and keeps it current during play. The id routing must be ready before the
 * tables are read, since it translates their logical ids, and downloads resume last, when it is
 * known which stories are open. Afterwards a level change refreshes the girls, while a newly
 * finished stage is recorded, reported if it completes a grade, and followed by requests for the
 * next pictures. Lookups go from girl to story to grade and give null where a step is missing, so
 * a number past the end can be asked for.
 */
#include "game/girls/roster/GirlsComponent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/events/ProgressEvents.h"
#include "game/data/rows/StoryRows.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GirlsComponent);

namespace {

// Used only to check the tables: another count is logged and the game goes on.
constexpr int StoriesPerGirl = 5;
/// The logical girl whom a new player unlocks first.
constexpr int SecondGirl = 2;

/// Asks for the opening video and the first picture.
void CacheStoryStart(GirlsStoryData* story) {
    // Callers pass on the lookup of the story after a finished one, which is null after the last.
    if (!story) return;
    GameEntry::Picture->DownloadStoryOpenActionVideo(story->GetOpenResourceID(), PictureCategory::MainLevel,
                                                     story->StoryID);
    // Grades count from 1. This call settles the grade's picture and starts its download.
    if (GirlsGradeData* first = story->GetGradeData(1)) first->InitPictureListID();
}

// The approximate test makes up for rounding: 1.2f times 100 can come out just above 120, and a
// power of 120 should still reach it.
bool Reaches(float power, float threshold) {
    return threshold <= power || Approximately(threshold, power);
}

}  // namespace

void GirlsComponent::Bind(Binder& layout) {
    layout.Value("EasyFactor", _easyFactor);
    layout.Value("HardFactor", _hardFactor);
}

void GirlsComponent::Init() {
    _resourceRegion.Init();
    AddStories();
    AddGrades();
    LoadProgress();
    _resourceRegion.ReportConfigOnce();
    ResumeDownloads();
    // Subscribing comes last, so that no event meets a half-built roster.
    GameEntry::Event->Subscribe<LevelChangeEventArgs>(this, &GirlsComponent::OnLevelChange);
    GameEntry::Event->Subscribe(this, &GirlsComponent::OnGradeFinish);
}

std::vector<int> GirlsComponent::GetAllGirlID() const {
    std::vector<int> ids;
    for (const auto& [girlId, girl] : _girlsDataDic) ids.push_back(girlId);
    // The map's keys are display ids, so each is translated back for the comparison. If display
    // girl 5 stands for logical girl 2, she comes before display girl 3 who stands for logical
    // girl 3.
    std::ranges::sort(ids, {}, [this](int girlId) { return GetRouteGirlsID(girlId); });
    return ids;
}

const GirlsStoryData* GirlsComponent::GetGirlsStoryData(int girlId, int story) const {
    const GirlsData* girl = GetGirlsData(girlId);
    return girl ? girl->GetStoryData(story) : nullptr;
}

const GirlsGradeData* GirlsComponent::GetGirlsGradeData(int girlId, int story, int grade) const {
    const GirlsData* girl = GetGirlsData(girlId);
    return girl ? girl->GetGradeData(story, grade) : nullptr;
}

const GirlsGradeData* GirlsComponent::GetGirlCurGradeData(int girlId) const {
    const GirlsData* girl = GetGirlsData(girlId);
    return girl ? girl->GetCurGradeData() : nullptr;
}

const CorvaneGirlsInfo* GirlsComponent::GetGirlConfig(int girlId, int story, int grade) const {
    const GirlsGradeData* record = GetGirlsGradeData(girlId, story, grade);
    return record ? GameEntry::DataTable->FindRow<CorvaneGirlsInfo>(record->ConfigID) : nullptr;
}

// Points into the table row; nothing is copied.
const std::vector<int>* GirlsComponent::GetGradeLevelValue(int girlId, int story, int grade) const {
    const CorvaneGirlsInfo* row = GetGirlConfig(girlId, story, grade);
    return row ? &row->Value : nullptr;
}

int GirlsComponent::GetGirlCurGradeAvgvalue(int girlId) const {
    const GirlsGradeData* grade = GetGirlCurGradeData(girlId);
    if (!grade || grade->Avgvalue.empty()) return 0;
    // The count of finished stages is also the index of the next one. With values 100, 150, 200,
    // one finished stage gives 150; with all three finished the index is held at 2 and gives 200.
    return grade->Avgvalue.at(std::min<size_t>(grade->FinishedLevel, grade->Avgvalue.size() - 1));
}

int GirlsComponent::GetGirlCurGradeLastLevelAvgvalue(int girlId) const {
    const GirlsGradeData* grade = GetGirlCurGradeData(girlId);
    return grade && !grade->Avgvalue.empty() ? grade->Avgvalue.back() : 0;
}

// With the default factors and a recommended power of 100, 120 or more is easy, 80 up to 120 is
// medium, and less is hard. Without a current grade the recommended power is 0, so a power of 0
// counts as easy.
DifficultyType GirlsComponent::GetGirlDifficulty(int girlId) const {
    const auto recommended = static_cast<float>(GetGirlCurGradeLastLevelAvgvalue(girlId));
    const auto power = static_cast<float>(GameEntry::Gift->GetMoneyPowerValue());
    if (Reaches(power, _easyFactor * recommended)) return DifficultyType::Easy;
    return Reaches(power, _hardFactor * recommended) ? DifficultyType::Medium : DifficultyType::Hard;
}

std::vector<int> GirlsComponent::GetGirlGradePictureID(int girlId, int story, int grade) {
    GirlsGradeData* record = FindGrade(girlId, story, grade);
    if (!record) return {};
    // Must come before PictureID is read, since this is what settles it.
    record->InitPictureListID();
    if (record->PictureID <= 0) return {};
    return {record->PictureID};
}

std::vector<int> GirlsComponent::GetGirlGradePictureID(int girlId, int grade) {
    const GirlsData* girl = GetGirlsData(girlId);
    // CurStory is 0 for a girl without stories, and the lookup then ends in an empty list.
    return girl ? GetGirlGradePictureID(girlId, girl->CurStory, grade) : std::vector<int>();
}

void GirlsComponent::CheckGradeStartPreloadPictures(int girlId, int story, int grade) {
    // A missing next grade means that the story ends here. If story 1 has three grades, grade 3
    // leads to the opening of story 2; after the last story nothing is asked for.
    if (GirlsGradeData* next = FindGrade(girlId, story, grade + 1))
        next->InitPictureListID();
    else if (GirlsData* girl = _girlsDataDic.Find(girlId))
        CacheStoryStart(girl->GetStoryData(story + 1));
}

int GirlsComponent::GetLastPictureID() const {
    // One key serves the whole roster; GirlsData::AddPicture overwrites it with each new picture.
    return GameEntry::Setting->GetInt(Constant::Setting::GirlsLastPictureIDKey);
}

int GirlsComponent::GetStoryOpenResourceID(int girlId, int story) const {
    const GirlsStoryData* record = GetGirlsStoryData(girlId, story);
    return record ? record->GetOpenResourceID() : 0;
}

bool GirlsComponent::IsStoryOpeningPlayed(int girlId, int story) const {
    return GameEntry::Setting->GetBool(Format(Constant::Setting::GirlsStoryOpeningPlayedKey, girlId, story));
}

void GirlsComponent::MarkStoryOpeningPlayed(int girlId, int story) {
    GameEntry::Setting->SetBool(Format(Constant::Setting::GirlsStoryOpeningPlayedKey, girlId, story), true);
}

void GirlsComponent::LimitPackUnlockGirl(int girlId) {
    if (GirlsData* girl = _girlsDataDic.Find(girlId)) girl->Grant();
}

void GirlsComponent::AddStories() {
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneGirlsStageInfo>()) {
        const int girlId = GetDisplayGirlsID(row.GirlsID);
        GirlsStoryData story;
        story.InitData(row, girlId);
        // The first row of a girl creates her entry and later rows add to it. AddGrades relies on
        // these entries and makes none itself.
        _girlsDataDic[girlId].AddStoryData(std::move(story));
    }
}

void GirlsComponent::AddGrades() {
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneGirlsInfo>()) {
        // Find, unlike the index operator in AddStories, leaves no empty girl behind for a row
        // that matches nothing.
        GirlsData* girl = _girlsDataDic.Find(GetDisplayGirlsID(row.GirlsID));
        GirlsStoryData* story = girl ? girl->GetStoryData(row.Story) : nullptr;
        // Such a row is skipped and the rest still load. The message names the table's logical id,
        // not the display id.
        if (!story) {
            Log::Error(Format("GirlsInfo has no matching {2}, GirlID={0}, Story={1}", row.GirlsID, row.Story,
                              girl ? "story configuration" : "GirlsStageInfo"));
            continue;
        }
        GirlsGradeData grade;
        grade.InitData(row, girl->GirlId);
        story->AddGradeData(std::move(grade));
    }
}

void GirlsComponent::LoadProgress() {
    for (auto& [girlId, girl] : _girlsDataDic) {
        // Needs the grades in place, because a story's progress rests on them.
        girl.InitData(GameEntry::Exp->CurLevel());
        if (girl.StoryCount() == StoriesPerGirl) continue;
        Log::Error(Format("Girl story count must be {0}, GirlID={1}, CurrentCount={2}", StoriesPerGirl, girlId,
                          girl.StoryCount()));
    }
}

void GirlsComponent::ResumeDownloads() {
    // At level 1 the first picture of the girl to be unlocked next is fetched ahead, whether or
    // not she is open yet. SecondGirl is a logical id and must be routed before the lookup.
    if (GameEntry::Exp->CurLevel() == 1) {
        if (GirlsGradeData* first = FindGrade(GetDisplayGirlsID(SecondGirl), 1, 1)) first->InitPictureListID();
    }
    for (auto& [girlId, girl] : _girlsDataDic) {
        if (girl.IsGirlUnlock) CacheStoryStart(girl.GetStoryData(girl.CurStory));
        // Covers a start that was asked for in an earlier run but did not arrive. With story 1
        // finished and story 2 current, story 2 is asked for twice, which does no harm: a group
        // already waiting or running is left as it is.
        for (const auto& [number, story] : girl.StoryDataDic)
            if (story.IsFinish()) CacheStoryStart(girl.GetStoryData(number + 1));
    }
}

void GirlsComponent::OnLevelChange() {
    for (auto& [girlId, girl] : _girlsDataDic) girl.RefreshProgress(GameEntry::Exp->CurLevel());
}

void GirlsComponent::OnGradeFinish(const GradeFinishEventArgs& finish) {
    const GirlsGradeData* grade = GetGirlsGradeData(finish.GirlId, finish.Story, finish.Grade);
    // Replays stop here: with 3 stages finished, a report of stage 2 or 3 changes nothing, and
    // stage 4 goes on.
    if (!grade || grade->FinishedLevel >= finish.Level) return;

    // The pointer leads to the live record, which the next call changes, so the old state has to
    // be read first.
    const bool wasFinished = grade->IsFinish();
    _girlsDataDic.At(finish.GirlId).SetGradeFinishLevel(finish.Story, finish.Grade, finish.Level);
    if (!wasFinished && grade->IsFinish()) {
        const int girlValue = grade->Avgvalue.empty() ? 0 : grade->Avgvalue.front();
        GameEntry::Analytics->OnGameUnlockEvent(Constant::AnalyticsID::GAMEUNLOCK, finish.GirlId, finish.Story,
                                                finish.Grade, girlValue);
    }
    // Runs after each newly finished stage and not just at the end of the grade, which gives the
    // next picture time to arrive.
    CheckGradeStartPreloadPictures(finish.GirlId, finish.Story, finish.Grade);
}

// The cast takes off the const that the getter added; the records belong to this object's own map,
// which is not const.
GirlsGradeData* GirlsComponent::FindGrade(int girlId, int story, int grade) {
    return const_cast<GirlsGradeData*>(GetGirlsGradeData(girlId, story, grade));
}

}  // namespace keepsake
