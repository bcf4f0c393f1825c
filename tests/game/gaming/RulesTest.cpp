// The rules of a match that need no board.
#include <gmock/gmock.h>

#include "game/gaming/board/TileKinds.h"
#include "game/gaming/match/GamingContext.h"
#include "game/gaming/match/Settlement.h"

namespace keepsake {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Builds an attempt that begins with stagesBefore stages passed and a score of value, against
// thresholds of 100, 250 and 400. TryCompleteStage is called until it refuses, so the returned
// context has passed whatever the score allows.
GamingContext Attempt(int stagesBefore, float value, std::vector<int> pictures = {11}) {
    GamingContext context;
    context.GirlConfig.emplace().Rewardgold = 200;
    context.GirlConfig->Rewardexp = 50;
    context.GradeGiftValue = {100, 250, 400};
    context.CompleteLevelCount = context.TempCompleteLevelCount = stagesBefore;
    context.PictureIDs = std::move(pictures);
    context.LevelPicID = context.GetLevelPicID(stagesBefore);
    context.CurGiftValue = value;
    while (context.TryCompleteStage()) {
    }
    return context;
}

TEST(LevelLayer, RunsAlternateAndMustFitTheLayer) {
    using Cells = std::vector<int>;
    // Runs are lengths that alternate between gap and tiles, laid over 2 x 3 = 6 cells. {0, 3, 2,
    // 1} fills 0 to 2, skips 3 and 4 and fills 5. A negative gap counts as none, but a negative
    // tile run is refused, as are runs that pass the last cell; the largest int must not wrap
    // round and slip through.
    const std::pair<Cells, std::optional<Cells>> cases[] = {
        {{0, 3, 2, 1}, Cells{0, 1, 2, 5}}, {{5}, Cells{}},
        {{0, 0, 0, 2}, Cells{0, 1}},       {{-4, 1}, Cells{0}},
        {{0, 3, 3, 1}, std::nullopt},      {{7}, std::nullopt},
        {{0, 4, 0, -1}, std::nullopt},     {{1, 2147483647}, std::nullopt},
    };
    for (const auto& [runs, cells] : cases)
        EXPECT_EQ((LevelLayer{runs, 2, 3}.TileCells()), cells) << testing::PrintToString(runs);
}

TEST(TileKinds, GoldenGiftsComeThreeTimesAndThenTheNormalOnesInRounds) {
    // The two golden kinds take the first six places, three times each. One full round of the
    // normal kinds follows, and then the start of another.
    const std::vector<int> kinds = GenerateCardTypes({18, 19}, {1, 2, 3}, 10);
    ASSERT_EQ(kinds.size(), 10u);
    for (const int round : {0, 2, 4})
        EXPECT_THAT((std::vector{kinds[round], kinds[round + 1]}), UnorderedElementsAre(18, 19));
    EXPECT_THAT((std::vector{kinds[6], kinds[7], kinds[8]}), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(kinds[9], AnyOf(1, 2, 3));

    EXPECT_THAT(GenerateCardTypes({18, 19}, {1}, 3), Each(AnyOf(18, 19)));
    // Without normal kinds the list ends after the three golden ones, short of the count asked
    // for.
    EXPECT_EQ(GenerateCardTypes({18}, {}, 8).size(), 3u);
    EXPECT_TRUE(GenerateCardTypes({}, {}, 8).empty());
}

TEST(Stages, OneScoreCanPassSeveralAndRoundingIsForgiven) {
    struct Case {
        float value;
        int stages, nextThreshold;
    };
    // 99.99995 counts as 100, and after the last stage the next threshold stays at 400.
    for (const auto& [value, stages, nextThreshold] :
         {Case{99.9f, 0, 100}, Case{99.99995f, 1, 250}, Case{260, 2, 400}, Case{900, 3, 400}}) {
        const GamingContext context = Attempt(0, value);
        EXPECT_EQ(context.TempCompleteLevelCount, stages) << value;
        EXPECT_EQ(context.CurGradeNeedGiftValue(), nextThreshold) << value;
    }
}

TEST(Stages, ALonePictureIsGainedWithTheLastStageAndSeveralOneByOne) {
    EXPECT_THAT(Attempt(0, 260).GetPicIds, ElementsAre());
    EXPECT_THAT(Attempt(0, 400).GetPicIds, ElementsAre(11));
    EXPECT_THAT(Attempt(0, 400, {}).GetPicIds, ElementsAre());

    const GamingContext context = Attempt(0, 400, {11, 12, 13});
    EXPECT_THAT(context.GetPicIds, ElementsAre(12, 13));
    EXPECT_EQ(context.LastPicID, 12);
}

TEST(Settlement, PaysForNewStagesAndForTheWayToTheNext) {
    struct Case {
        int stagesBefore;
        float value;
        int groupsLeft;
        std::array<int, 4> stagesStoryGoldExpGold;
    };
    // The share of 400 reached sets story gold and experience: 300 gives 150 of 200, and 37.5 of
    // 50 cut to 37. The settlement gold adds up as 5 for each new stage, up to 5 for the way to
    // the next, and, once all stages are passed, the groups left up to 10. So 300 gives 10 + 1,
    // being a third of the way from 250 to 400, and the last case gives 5 + 10.
    for (const auto& [stagesBefore, value, groupsLeft, expected] : {
             Case{0, 300, 9, {2, 150, 37, 11}},
             Case{1, 120, 0, {0, 60, 15, 2}},  // Measured from 0, not from the stage of an earlier attempt.
             Case{0, 450, 4, {3, 200, 50, 19}},
             Case{2, 400, 14, {1, 200, 50, 15}},
         }) {
        const GamingContext context = Attempt(stagesBefore, value);
        const Settlement earned = Settlement::Of(context, !context.IsHaveNextLevel(), groupsLeft);
        EXPECT_EQ((std::array{earned.newStages, earned.storyGold, earned.exp, earned.settlementGold}), expected)
            << value;
    }
}

}  // namespace
}  // namespace keepsake
