#pragma once

#include <optional>
#include <vector>

#include "game/data/rows/StoryRows.h"
#include "game/gaming/level/LevelConfig.h"

namespace keepsake {

/// One attempt at a grade: one board, on which the grade's stages are passed by collecting gift value.
struct GamingContext {
    int GirlId = 0;
    int Story = 0;
    int Grade = 0;
    int GameEnterType = 0;  // One of the analytics' start types.
    std::optional<CorvaneGirlsInfo> GirlConfig;
    std::optional<LevelConfig> CurLevelConfig;

    std::vector<int> GradeGiftValue;  // The threshold of each stage.
    float CurGiftValue = 0;           // Starts at 0 in every attempt.
    int CompleteLevelCount = 0;       // Stages finished before this attempt,
    int TempCompleteLevelCount = 0;   // and with those of this attempt.

    std::vector<int> PictureIDs;
    int LevelPicID = 0;  // Of the stage being played; 0 for none.
    int LastPicID = 0;
    std::vector<int> GetPicIds;  // Gained in this attempt.

    int NeedCompleteLevelCount() const { return static_cast<int>(GradeGiftValue.size()); }
    bool IsHaveNextLevel() const { return TempCompleteLevelCount < NeedCompleteLevelCount(); }
    /// The stages reached in this attempt.
    int NewStageCount() const { return TempCompleteLevelCount - CompleteLevelCount; }
    /// The next stage's threshold, or the last one when all are done.
    int CurGradeNeedGiftValue() const;
    /// Forgives the rounding errors of a sum of floats.
    bool IsCurGiftVauleEnough(int threshold) const;
    /// The picture shown after so many stages; 0 when the grade has none.
    int GetLevelPicID(int stagesDone) const;

    /// Passes the next stage if its threshold is reached, moving on to its picture and noting it as gained.
    bool TryCompleteStage();
};

}  // namespace keepsake
