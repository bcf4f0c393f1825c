#pragma once

#include <optional>
#include <string>

#include "game/data/enums/MatchEnums.h"

namespace keepsake {

struct CorvaneGirlsInfo;

/// A snapshot of one girl's progress, for her card and her place in the girl tab.
struct HomeGirlData {
    /// All defaults for a girl without a record.
    static HomeGirlData Of(int girlId);

    /// The power that her next stage recommends; while she is locked, that of the grade to come. None once all her
    /// stories are finished.
    std::optional<int> RequiredPower() const;
    /// Whether the player may go to her card from the tab.
    bool CanVisit() const { return IsReady || IsAllFinish; }

    int GirlId = 0;
    /// Text keys.
    std::string GirlName, GirlDis;
    int CurStory = 0, CurGrade = 0;
    /// Stages finished.
    int CurGradeFinishedLevel = 0;
    /// The player level that she waits for.
    int NextGradeUnLockLevel = 0;
    const CorvaneGirlsInfo* CurGradeConfig = nullptr;
    /// The current one again, at the end of her stories.
    const CorvaneGirlsInfo* NextGradeConfig = nullptr;
    DifficultyType Difficulty{};
    bool IsAllFinish = false;
    bool IsReady = false;
};

}  // namespace keepsake
