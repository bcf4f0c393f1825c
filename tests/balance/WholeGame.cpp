/*
 * Runs the real game under the test driver with its automatic player switched on, and records how
 * each level went. Play looks in at intervals of game time and replaces the grades with the
 * player's own records each time. It ends when the player stops or has used up its attempts, and
 * throws if nothing new happens for too long. The two totals are worked out from the grades on
 * demand, and the loop itself relies on one of them.
 */
#include "tests/balance/WholeGame.h"

#include "engine/core/Clock.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/shell/GameEntry.h"
#include "tests/driver/Driver.h"
#include "tools/autoplay/GamingAutoPlayer.h"

namespace keepsake {

namespace {

constexpr double SecondsBetweenLooks = 10;

std::map<int, WholeGame::Grade> GradesOf(const GamingAutoPlayer& player) {
    std::map<int, WholeGame::Grade> grades;
    // The pass that finishes a level counts as an attempt beside the repeats: two repeats and a
    // pass give three attempts, while two repeats alone give two and an unfinished level.
    for (const auto& [level, record] : player.Levels())
        grades[level] = {record.repeatCount + record.firstPass.has_value(), record.firstPass.has_value()};
    return grades;
}

}  // namespace

WholeGame WholeGame::Play(uint64_t seed) {
    Driver driver({.options = {.overrides = {"GamingComponent._isAutoGame=true"}}, .seed = seed});
    driver.Until([] { return GameEntry::Gaming && GameEntry::Gaming->IsGaming(); }, "the first level");
    // The cast to a reference throws if the game runs some other kind of player, so a wrong setup
    // shows at once.
    const auto& player = dynamic_cast<const GamingAutoPlayer&>(*GameEntry::Gaming->AutoPlayer());

    WholeGame game;
    // The limit is tested only between looks, so the total may end a little above it.
    for (double lastNews = 0; player.IsRunning() && game.Attempts() < MostAttempts;) {
        driver.Wait(SecondsBetweenLooks);
        driver.TakeCalls();
        // Must be read before the grades are replaced, or progress could not be told from
        // standstill.
        const int attemptsBefore = game.Attempts();
        game.grades = GradesOf(player);
        game.seconds = Clock::RealTime();
        if (game.Attempts() > attemptsBefore) lastNews = game.seconds;
        // News means a new attempt on any level. The wait allowed is twice the length of a round's
        // timeout, so one round that runs out of time does not count as being stuck.
        if (game.seconds - lastNews > 2 * GamingAutoPlayer::RoundTimeout)
            throw DriverError("the automatic player is stuck");
    }
    game.problems = driver.TakeProblems();
    return game;
}

int WholeGame::Attempts() const {
    int attempts = 0;
    for (const auto& [level, grade] : grades) attempts += grade.attempts;
    return attempts;
}

int WholeGame::FinishedGrades() const {
    return static_cast<int>(std::ranges::count(std::views::values(grades), true, &Grade::isFinished));
}

}  // namespace keepsake
