#pragma once

#include <cstddef>
#include <vector>

// Which gifts a board's tiles show. Each kind that is drawn gives three tiles.
namespace keepsake {

struct LevelConfig;

inline constexpr int TilesPerKind = 3;
/// This level's board is always the same, so that the tutorial can point at its tiles.
inline constexpr int TutorialLevel = 1;

/// The kinds for a level, from the player's gifts. Empty, with an error logged, when the level is unsound or the gifts
/// cannot fill it.
std::vector<int> ChooseTileKinds(const LevelConfig& config, int level);

/// Goes through the golden gifts three times, and then through the normal ones as often as it takes, each time in a new
/// random order. It falls short of `count` when there are no normal ones.
std::vector<int> GenerateCardTypes(std::vector<int> golden, std::vector<int> normal, size_t count);

}  // namespace keepsake
