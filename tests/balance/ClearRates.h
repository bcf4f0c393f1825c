#pragma once

#include <map>

namespace keepsake {

/// By level number, the share of so many deals that the automatic player's moves clear without a shuffle. The game
/// deals them, for a player who has all the free gifts.
std::map<int, double> MeasureClearRates(int deals);

}  // namespace keepsake
