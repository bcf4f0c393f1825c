#pragma once

// What the automatic player must manage for the game to count as balanced.
namespace keepsake::Limits {

inline constexpr int Grades = 60;
inline constexpr int AttemptsInAll = 400;

constexpr int Attempts(int level) {
    return level <= 5 ? 2 : 15;
}

constexpr double ClearRate(int level) {
    return level == 1 ? 1 : level <= 10 ? 0.7 : 0.15;
}

}  // namespace keepsake::Limits
