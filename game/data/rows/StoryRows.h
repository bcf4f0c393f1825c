#pragma once

#include "game/data/DataRow.h"

// The tables of the girls, their stories and their media.
namespace keepsake {

/// One grade of a story: a board, played in three stages.
struct CorvaneGirlsInfo : DataRow<CorvaneGirlsInfo> {
    static constexpr std::string_view TableName = "GirlsInfo";

    int GirlsID = 0;  // The logical girl.
    int Story = 0;
    int Grade = 0;
    int Level = 0;              // The number of the level file.
    std::vector<int> Value;     // The gift value to collect, by stage.
    std::vector<int> Avgvalue;  // The recommended power, by stage.
    int Rewardgold = 0;
    int Rewardexp = 0;
    int Unlock = 0;  // The player level that opens it.
    int NormalPictures = 0;
    int DeepPictures = 0;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"GirlsID", &GirlsID},
                {"Story", &Story},
                {"Grade", &Grade},
                {"Level", &Level},
                {"Value", &Value},
                {"Avgvalue", &Avgvalue},
                {"Rewardgold", &Rewardgold},
                {"Rewardexp", &Rewardexp},
                {"Unlock", &Unlock},
                {"NormalPictures", &NormalPictures},
                {"DeepPictures", &DeepPictures}};
    }
};

/// One story. A girl's first row gives her name, description and unlock level.
struct CorvaneGirlsStageInfo : DataRow<CorvaneGirlsStageInfo> {
    static constexpr std::string_view TableName = "GirlsStageInfo";

    int GirlsID = 0;  // The logical girl.
    int Story = 0;
    std::string Name;     // A text key.
    std::string Dis;      // The key of her description.
    int GirlsUnlock = 0;  // A player level.
    int StoryUnlock = 0;  // A player level.
    int NormalOpen = 0;
    int DeepOpen = 0;

    ColumnList Columns() {
        return {{"Id", &Id},
                {"GirlsID", &GirlsID},
                {"Story", &Story},
                {"Name", &Name},
                {"Dis", &Dis},
                {"GirlsUnlock", &GirlsUnlock},
                {"StoryUnlock", &StoryUnlock},
                {"NormalOpen", &NormalOpen},
                {"DeepOpen", &DeepOpen}};
    }
};

/// The order in which a region meets the girls.
struct CorvaneResourceRegionInfo : DataRow<CorvaneResourceRegionInfo> {
    static constexpr std::string_view TableName = "ResourceRegionInfo";

    std::vector<std::string> Languages;  // Names of languages; "*" is any.
    std::vector<int> RoleOrder;          // The girls shown first.
    int Enable = 0;                      // Only 1 uses the row.
    int Version = 0;                     // The highest that matches wins.
    std::string Platform;
    std::string UserGroup;

    ColumnList Columns() {
        return {{"Id", &Id},           {"Languages", &Languages}, {"RoleOrder", &RoleOrder}, {"Enable", &Enable},
                {"Version", &Version}, {"Platform", &Platform},   {"UserGroup", &UserGroup}};
    }
};

/// A line of a story video.
struct CorvaneStoryVideoSubtitleInfo : DataRow<CorvaneStoryVideoSubtitleInfo> {
    static constexpr std::string_view TableName = "StoryVideoSubtitleInfo";

    int VideoID = 0;
    std::string LocalizationKey;
    float Duration = 0;  // Seconds on screen.
    float Delay = 0;     // Seconds from the start of the video.

    ColumnList Columns() {
        return {{"Id", &Id},
                {"VideoID", &VideoID},
                {"LocalizationKey", &LocalizationKey},
                {"Duration", &Duration},
                {"Delay", &Delay}};
    }
};

/// A picture of a pack. Loaded, and read by nothing.
struct CorvaneImageInfo : DataRow<CorvaneImageInfo> {
    static constexpr std::string_view TableName = "ImageInfo";

    int Package = 0;
    int Index = 0;
    int LevelId = 0;

    ColumnList Columns() { return {{"Id", &Id}, {"Package", &Package}, {"Index", &Index}, {"LevelId", &LevelId}}; }
};

}  // namespace keepsake
