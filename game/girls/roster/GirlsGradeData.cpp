/*
 * Joins a logical girl's grade row with the display girl's pictures and saved progress. InitData
 * reads the finished stages and the picture set back from the settings, while SetFinishLevel and
 * InitPictureListID write them. Both kinds of key are built from GirlID, StoryID and Grade, so
 * progress belongs to the display girl. A picture is resolved only once a set is chosen, and is
 * then preloaded.
 */
#include "game/girls/roster/GirlsGradeData.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/data/constants/SettingKeys.h"
#include "game/girls/level/ExpComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsConfigError.h"
#include "game/girls/roster/GirlsTables.h"
#include "game/shell/GameEntry.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

std::string FinishKey(const GirlsGradeData& grade) {
    return Format(Constant::Setting::GirlsGradeFinishKey, grade.GirlID, grade.StoryID, grade.Grade);
}

std::string PictureSetKey(const GirlsGradeData& grade) {
    return Format(Constant::Setting::GirlsGradePictureKey, grade.GirlID, grade.StoryID, grade.Grade);
}

}  // namespace

void GirlsGradeData::InitData(const CorvaneGirlsInfo& row, int displayGirlId) {
    GirlID = displayGirlId;
    StoryID = row.Story;
    Grade = row.Grade;
    ConfigID = row.Id;
    UnlockLevel = row.Unlock;
    Avgvalue = row.Avgvalue;

    // The keys read GirlID, StoryID and Grade, so those must be set by now. A saved count of 5
    // would be cut to 3.
    FinishedLevel = std::min(GameEntry::Setting->GetCount(FinishKey(*this)), StageCount);
    PictureListID = GameEntry::Setting->GetInt(PictureSetKey(*this), NoPictureSet);
    if (PictureListID == NoPictureSet) return;
    ResolvePicture();
    PreloadPicture();
}

void GirlsGradeData::InitPictureListID() {
    // A set chosen earlier stays, even if the one in force has changed since.
    if (PictureListID != NoPictureSet) return;
    PictureListID = PictureComponent::IsDeepPictureSet() ? DeepPictureSet : NormalPictureSet;
    GameEntry::Setting->SetInt(PictureSetKey(*this), PictureListID);
    // Needs PictureListID, and gives the PictureID that the preload checks.
    ResolvePicture();
    PreloadPicture();
}

void GirlsGradeData::SetFinishLevel(int level) {
    FinishedLevel = std::clamp(level, 0, StageCount);
    GameEntry::Setting->SetInt(FinishKey(*this), FinishedLevel);
}

void GirlsGradeData::PreloadPicture() const {
    if (PictureID > 0) GameEntry::Picture->PreLoadNextPicture({PictureID}, PictureCategory::MainLevel, StoryID);
}

bool GirlsGradeData::IsUnlock() const {
    return GameEntry::Exp->CurLevel() >= UnlockLevel;
}

void GirlsGradeData::ResolvePicture() {
    const CorvaneGirlsInfo* shown = FindGradeRow(GirlID, StoryID, Grade);
    if (!shown) throw GirlsConfigError(Format("lose girlconfig：{0}/{1}/{2}", GirlID, StoryID, Grade));
    PictureID = PictureListID == DeepPictureSet ? shown->DeepPictures : shown->NormalPictures;
}

}  // namespace keepsake
