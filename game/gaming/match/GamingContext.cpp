/*
 * Tracks one attempt's progress: the collected gift value is held against the next stage's
 * threshold, and passing it moves the count and picture on.
 */
#include "game/gaming/match/GamingContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace keepsake {

namespace {

constexpr float RelativeTolerance = 1e-6f;

}  // namespace

int GamingContext::CurGradeNeedGiftValue() const {
    // Without this the clamp's upper bound would be -1. With three thresholds all passed, index 3
    // is clamped to 2.
    if (GradeGiftValue.empty()) return 0;
    return GradeGiftValue[std::clamp(TempCompleteLevelCount, 0, NeedCompleteLevelCount() - 1)];
}

bool GamingContext::IsCurGiftVauleEnough(int threshold) const {
    const auto target = static_cast<float>(threshold);
    // At a threshold of 1000, a sum less than about 0.001 short still passes.
    return CurGiftValue >= target || target - CurGiftValue < RelativeTolerance * std::abs(target);
}

int GamingContext::GetLevelPicID(int stagesDone) const {
    if (PictureIDs.empty()) return 0;
    return PictureIDs[std::clamp(stagesDone, 0, static_cast<int>(PictureIDs.size()) - 1)];
}

bool GamingContext::TryCompleteStage() {
    // Passes one stage per call; a value that crosses several thresholds needs repeated calls
    // until false.
    if (!IsHaveNextLevel() || !IsCurGiftVauleEnough(CurGradeNeedGiftValue())) return false;
    ++TempCompleteLevelCount;

    if (const int picture = GetLevelPicID(TempCompleteLevelCount); picture != LevelPicID)
        LastPicID = std::exchange(LevelPicID, picture);
    // A grade's only picture is kept for its last stage.
    const bool isPictureDue = LevelPicID > 0 && (PictureIDs.size() > 1 || !IsHaveNextLevel());
    if (isPictureDue && std::ranges::count(GetPicIds, LevelPicID) == 0) GetPicIds.push_back(LevelPicID);
    return true;
}

}  // namespace keepsake
