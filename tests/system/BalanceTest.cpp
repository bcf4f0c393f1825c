/*
 * Measures a whole automatic playthrough and the clear rate of each board, and holds both to the
 * bounds in Limits.
 */
#include <gmock/gmock.h>

#include "tests/balance/ClearRates.h"
#include "tests/balance/Limits.h"
#include "tests/balance/WholeGame.h"

namespace keepsake {
namespace {

TEST(Balance, TheAutomaticPlayerFinishesTheGameWithoutPaying) {
    const WholeGame game = WholeGame::Play(1);
    EXPECT_THAT(game.problems, testing::IsEmpty());
    EXPECT_EQ(game.FinishedGrades(), Limits::Grades);
    EXPECT_LE(game.Attempts(), Limits::AttemptsInAll);
    for (const auto& [level, grade] : game.grades)
        EXPECT_LE(grade.attempts, Limits::Attempts(level)) << "Level " << level;
}

TEST(Balance, EveryBoardCanBeClearedWithoutBoosters) {
    const std::map<int, double> rates = MeasureClearRates(400);
    // The loop below would pass over a level that has no rate, so the count is checked first.
    EXPECT_EQ(std::ssize(rates), Limits::Grades);
    for (const auto& [level, rate] : rates) EXPECT_GE(rate, Limits::ClearRate(level)) << "Level " << level;
}

}  // namespace
}  // namespace keepsake
