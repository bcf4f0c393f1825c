#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/enums/MatchEnums.h"
#include "game/girls/roster/GirlsData.h"
#include "game/girls/roster/GirlsResourceRegionData.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct GradeFinishEventArgs;

/// The roster of girls and the player's progress through their stories. It follows the player's level and the stages
/// that matches finish, and asks for the pictures and videos that will be needed next.
///
/// Every `girlId` here is a display id, as in saves and events; only table rows carry logical (route) ids. A record
/// stays where it is for the whole run, and a lookup gives null when there is none.
///
/// In a layout: `EasyFactor`, `HardFactor`.
class GirlsComponent : public Component {
public:
    void Bind(Binder& layout) override;
    /// After the experience and picture components. Throws `GirlsConfigError`.
    void Init();

    int GetDisplayGirlsID(int routeGirlsID) const { return _resourceRegion.GetDisplayGirlsID(routeGirlsID); }
    int GetRouteGirlsID(int girlId) const { return _resourceRegion.GetRouteGirlsID(girlId); }
    /// In the order of their logical ids.
    std::vector<int> GetAllGirlID() const;

    const OrderedMap<int, GirlsData>& GirlsDataDic() const { return _girlsDataDic; }
    const GirlsData* GetGirlsData(int girlId) const { return _girlsDataDic.Find(girlId); }
    const GirlsStoryData* GetGirlsStoryData(int girlId, int story) const;
    const GirlsGradeData* GetGirlsGradeData(int girlId, int story, int grade) const;
    const GirlsGradeData* GetGirlCurGradeData(int girlId) const;
    /// The logical girl's row: level file, thresholds and rewards. Its pictures are not this girl's.
    const CorvaneGirlsInfo* GetGirlConfig(int girlId, int story, int grade) const;
    /// The gift value that each stage asks for.
    const std::vector<int>* GetGradeLevelValue(int girlId, int story, int grade) const;

    /// The recommended power of the stage that is played next; 0 when there is none.
    int GetGirlCurGradeAvgvalue(int girlId) const;
    /// That of the current grade's last stage.
    int GetGirlCurGradeLastLevelAvgvalue(int girlId) const;
    /// Of her current grade, for the player's power now.
    DifficultyType GetGirlDifficulty(int girlId) const;

    /// The grade's one picture, or nothing. No mere getter: the first call settles the picture set, saves that and
    /// starts the download.
    std::vector<int> GetGirlGradePictureID(int girlId, int story, int grade);
    /// The same in her current story.
    std::vector<int> GetGirlGradePictureID(int girlId, int grade);
    /// Asks for what follows this grade: the next one's picture, or the next story's opening video and first picture.
    void CheckGradeStartPreloadPictures(int girlId, int story, int grade);
    /// The picture gained last, with any girl; 0 when there is none.
    int GetLastPictureID() const;
    /// The picture id of the story's opening video; 0 when there is no such story.
    int GetStoryOpenResourceID(int girlId, int story) const;
    bool IsStoryOpeningPlayed(int girlId, int story) const;
    void MarkStoryOpeningPlayed(int girlId, int story);

    /// The girl as a reward. See `GirlsData::Grant`.
    void LimitPackUnlockGirl(int girlId);

private:
    void AddStories();
    void AddGrades();
    void LoadProgress();
    void ResumeDownloads();
    void OnLevelChange();
    void OnGradeFinish(const GradeFinishEventArgs& finish);
    GirlsGradeData* FindGrade(int girlId, int story, int grade);

    OrderedMap<int, GirlsData> _girlsDataDic;
    GirlsResourceRegionData _resourceRegion;
    /// The shares of the recommended power from which a grade is easy, and below which it is hard.
    float _easyFactor = 1.2f, _hardFactor = 0.8f;
};

}  // namespace keepsake
