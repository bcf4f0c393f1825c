#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace keepsake {

/// The automatic player's way through the game, from a fresh home folder until it stops.
struct WholeGame {
    /// It is cut short after so many, in case it never gets through.
    static constexpr int MostAttempts = 1000;

    struct Grade {
        int attempts = 0;
        bool isFinished = false;
    };

    /// By level number; only those that it played.
    std::map<int, Grade> grades;
    /// The error lines of the engine's log.
    std::vector<std::string> problems;
    /// On the game's clock.
    double seconds = 0;

    static WholeGame Play(uint64_t seed);

    int Attempts() const;
    int FinishedGrades() const;
};

}  // namespace keepsake
