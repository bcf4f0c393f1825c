#pragma once

#include <vector>

namespace keepsake {

struct CorvaneGirlsInfo;

/// One grade of one story, and how far the player has come in it. Its numbers are the logical girl's; its picture and
/// its saved values are the display girl's.
struct GirlsGradeData {
    static constexpr int StageCount = 3;
    /// The values of `PictureListID`.
    static constexpr int NoPictureSet = -1, NormalPictureSet = 0, DeepPictureSet = 1;

    /// The display girl.
    int GirlID = 0;
    int StoryID = 0;
    int Grade = 0;
    /// The logical girl's row.
    int ConfigID = 0;
    int UnlockLevel = 0;
    /// Stages finished, from 0 to `StageCount`.
    int FinishedLevel = 0;
    int PictureListID = NoPictureSet;
    /// 0 until the picture set is chosen.
    int PictureID = 0;
    /// The recommended power, by stage.
    std::vector<int> Avgvalue;

    /// From a logical row and the saved values. Throws `GirlsConfigError` when the display girl lacks the grade.
    void InitData(const CorvaneGirlsInfo& row, int displayGirlId);
    /// Settles for good on the picture set now in force, saves that, and asks for the picture. Only once.
    void InitPictureListID();
    void SetFinishLevel(int level);
    void PreloadPicture() const;

    bool IsFinish() const { return FinishedLevel >= StageCount; }
    /// By the player's level now.
    bool IsUnlock() const;

private:
    void ResolvePicture();
};

}  // namespace keepsake
