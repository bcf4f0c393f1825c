// keepsake-balance: measures how hard the game is for the automatic player, and plots it. See docs/balance.md.
#include <chrono>
#include <iostream>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "tests/balance/ClearRates.h"
#include "tests/balance/DifficultyPlot.h"

namespace keepsake {
namespace {

constexpr const char* Usage = "Usage: keepsake-balance PLOT.svg [SEED...]\nThe seeds are 1 to 5 by default.\n";
// Differs from EXIT_FAILURE, so a script can tell a wrong call from a failed run.
constexpr int UsageStatus = 2;
constexpr int Deals = 1000;

// Plays one whole game and prints its summary, with the attempts per level in level order as the
// map sorts them. The speed is game time over wall time: 36000 game seconds played in 60 real ones
// print as 600 minutes at 600 times.
WholeGame PlayAndReport(uint64_t seed) {
    const auto start = std::chrono::steady_clock::now();
    WholeGame game = WholeGame::Play(seed);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    std::vector<int> attempts;
    for (const auto& [level, grade] : game.grades) attempts.push_back(grade.attempts);
    // Ends with a flush, so each seed's result shows while the next one is still playing.
    std::cout
        << Format("Seed {0}: {1} grades in {2} attempts, {3} errors; {4:F0} minutes at {5:F0} times real time\n  {6}",
                  seed, game.FinishedGrades(), game.Attempts(), game.problems.size(), game.seconds / 60,
                  game.seconds / taken.count(), Join(attempts, " "))
        << std::endl;
    for (const std::string& problem : game.problems) std::cout << "  " << problem << '\n';
    return game;
}

std::map<int, double> MeasureAndReport() {
    std::map<int, double> rates = MeasureClearRates(Deals);
    std::cout << Format("Percent of {0} deals cleared with no booster\n ", Deals);
    for (const auto& [level, rate] : rates) std::cout << Format(" {0:F0}", 100 * rate);
    std::cout << std::endl;
    return rates;
}

}  // namespace
}  // namespace keepsake

int main(int argc, char** argv) {
    using namespace keepsake;
    // A leading dash is taken as a request for help, so a plot's name can't begin with one.
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << Usage;
        return UsageStatus;
    }
    // Covers the seeds too, so whatever goes wrong from here on ends as one line on the error
    // stream and a failure status.
    try {
        std::vector<uint64_t> seeds;
        for (int i = 2; i < argc; ++i) seeds.push_back(Parse<uint64_t>(argv[i]));
        if (seeds.empty()) seeds = {1, 2, 3, 4, 5};

        const std::map<int, double> rates = MeasureAndReport();
        std::vector<WholeGame> runs;
        // One game after another: each run's driver is gone before the next one starts.
        for (const uint64_t seed : seeds) runs.push_back(PlayAndReport(seed));
        // Written last, so an error in any run leaves no new plot, though the results printed so
        // far remain.
        WriteFile(argv[1], PlotDifficulty(rates, runs));
        // Success means that the measuring and the writing worked. The limits are only drawn, and
        // going past them does not change the status.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "keepsake-balance: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
