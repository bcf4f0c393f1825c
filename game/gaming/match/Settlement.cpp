/*
 * Works out what an ended attempt has earned, without changing the match. `Settlement::Of` reads
 * the collected value in three ways: as a share of the last threshold for gold and experience, as
 * the way through the stage being played for the bonus, and as a share of the current threshold
 * for `progress`.
 */
#include "game/gaming/match/Settlement.h"

#include <algorithm>

#include "game/gaming/match/GamingContext.h"

namespace keepsake {

namespace {

constexpr int GoldPerStage = 5;
constexpr int MaxRemainingGroupReward = 10;

// From 100 to 300, a value of 150 gives 0.25. Thresholds that do not rise give 0, which also
// avoids dividing by zero.
float ProgressBetween(int lower, int upper, float value) {
    if (upper <= lower) return 0;
    return std::clamp((value - static_cast<float>(lower)) / static_cast<float>(upper - lower), 0.0f, 1.0f);
}

int ShareOf(int amount, float progress) {
    return static_cast<int>(progress * static_cast<float>(amount));
}

float CalculateMainLevelTotalProgress(const GamingContext& context) {
    return context.GradeGiftValue.empty() ? 0 : ProgressBetween(0, context.GradeGiftValue.back(), context.CurGiftValue);
}

// The value starts at 0 in every attempt, so that is where the attempt's first stage is measured from.
float CalculateCurrentStageProgress(const GamingContext& context) {
    // With thresholds 100, 200 and 300, and one new stage bringing the total to two, the way is
    // measured from 200.
    const int lower = context.NewStageCount() > 0 ? context.GradeGiftValue.at(context.TempCompleteLevelCount - 1) : 0;
    return ProgressBetween(lower, context.CurGradeNeedGiftValue(), context.CurGiftValue);
}

}  // namespace

Settlement Settlement::Of(const GamingContext& context, bool isGradeComplete, int remainingGroups) {
    const CorvaneGirlsInfo& grade = context.GirlConfig.value();
    const float share = isGradeComplete ? 1 : CalculateMainLevelTotalProgress(context);
    // A won grade with 14 triples left adds 10. Half of the way to a next stage adds 2, as 2.5 is
    // cut down.
    const int bonus = isGradeComplete || !context.IsHaveNextLevel()
                          ? std::clamp(remainingGroups, 0, MaxRemainingGroupReward)
                          : ShareOf(GoldPerStage, CalculateCurrentStageProgress(context));
    return {.isGradeComplete = isGradeComplete,
            .newStages = context.NewStageCount(),
            .storyGold = ShareOf(grade.Rewardgold, share),
            .exp = ShareOf(grade.Rewardexp, share),
            .settlementGold = GoldPerStage * context.NewStageCount() + bonus,
            .progress = ProgressBetween(0, context.CurGradeNeedGiftValue(), context.CurGiftValue)};
}

}  // namespace keepsake
