/*
 * Checks a weighted pick, a growth-chance sum and a screen-to-world conversion against results
 * worked out beforehand. Three of the four tests keep a TestStage as a local, so it lives until
 * the test ends.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "framework/foundation/CorvaneGrowChanceExpectationCalculater.h"
#include "framework/foundation/CorvaneMath.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

TEST(WeightRandom, FollowsTheWeightsAndNeverPicksAZero) {
    TestStage run;
    struct Prize {
        int weight;
    };
    const std::vector<Prize> prizes{{1}, {0}, {3}};
    std::array<int, 3> picks{};
    for (int i = 0; i < 4000; ++i) ++picks.at(CorvaneMath::WeightRandom(prizes, &Prize::weight));
    // Weights 1, 0 and 3 sum to 4, so the first item expects 4000 / 4 = 1000 picks. The standard
    // deviation is about 27, which makes 100 a wide margin.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(CorvaneMath::WeightRandom(std::vector{0, 0}), -1);
    EXPECT_EQ(CorvaneMath::WeightRandom(std::vector<float>{}), -1);
}

TEST(WeightRandom, ADrawOfTheWholeSumIsTheLastItemThatHasWeight) {
    // The running sums are 0, 1, 3 and 3. A draw of 1.0 already belongs to index 2, and 3.0, which
    // lies below no sum, must not slide on to the weightless index 3.
    for (const auto& [draw, index] : {std::pair{0.0f, 1}, {0.99f, 1}, {1.0f, 2}, {3.0f, 2}})
        EXPECT_EQ(CorvaneMath::IndexOfDraw({0, 1, 2, 0}, draw), index) << draw;
}

TEST(GrowChance, SumsTheAttemptsExactly) {
    TestStage run;
    auto& calculator = run.Root().Add<CorvaneGrowChanceExpectationCalculater>();
    calculator.SGrowRate = calculator.SMinRate = "0.1";
    calculator.SMaxRate = "2";
    calculator.MaxCaculateTimes = 100;
    calculator.CalculateExpectation();
    EXPECT_EQ(calculator.SExpectation, "3.66021568");
    EXPECT_TRUE(run.log.Lines().back().text.starts_with("Expected probability:0.273207943"));

    // Zero attempts must replace the earlier sum with 0.
    calculator.MaxCaculateTimes = 0;
    calculator.CalculateExpectation();
    EXPECT_EQ(calculator.SExpectation, "0");
}

TEST(CorvaneMath, AScreenPointIsInPixelsWhateverTheWindowsSize) {
    TestStage run;
    Screen::SetSize({360, 640});
    EXPECT_EQ(CorvaneMath::GetWorldPos({360, 320}), Vec3(360, 0, 0));
}

}  // namespace

}  // namespace keepsake
