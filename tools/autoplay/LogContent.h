#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"

// The parts of the automatic player's log that describe the game as it stands. Each gives members of a JSON object,
// without the braces, unless it says otherwise.
namespace keepsake {

struct LevelRecord;

/// The grade's row and its level.
std::string BuildLevelIds();
/// The level, the player's means and the progress so far.
std::string BuildRoundContent(const std::vector<int>& playGiftIds);
/// What is left on the board and in the bar.
std::string BuildBoardContent();
/// An object: what it took to clear the level.
std::string BuildPassSummary(const LevelRecord& level);

/// Of numbers, or of texts that are JSON already.
template <class List>
std::string JsonArray(const List& items) {
    return Format("[{0}]", Join(items, ","));
}

}  // namespace keepsake
