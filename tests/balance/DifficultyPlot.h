#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/balance/WholeGame.h"

namespace keepsake {

/// An SVG of two charts over the level numbers: the deals cleared, and the attempts that the runs needed.
std::string PlotDifficulty(const std::map<int, double>& clearRates, const std::vector<WholeGame>& runs);

}  // namespace keepsake
