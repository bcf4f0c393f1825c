/*
 * Sorts the gifts by value in the direction that the player's level favours, keeps a fixed few
 * from the front and shuffles the rest in place. The choice is then simply the front of that same
 * vector.
 */
#include "game/girls/gifts/GiftChoice.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "engine/core/Random.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

namespace {

enum class Favour { Strongest, Weakest };

struct LevelBand {
    int lastLevel;
    int fixedPicks;
    Favour favour;
};

// Must stay in rising order of level, as the binary search relies on it. The last band has no
// upper end, so a band is always found: level 10 falls in the first, 11 in the second.
constexpr std::array<LevelBand, 7> Bands{{
    {10, 3, Favour::Strongest},
    {15, 2, Favour::Strongest},
    {20, 1, Favour::Strongest},
    {40, 0, Favour::Strongest},
    {60, 1, Favour::Weakest},
    {80, 2, Favour::Weakest},
    {std::numeric_limits<int>::max(), 3, Favour::Weakest},
}};

}  // namespace

std::vector<int> ChooseGiftsForMatch(std::vector<GiftCandidate> unlocked, int playerLevel, int giftNum) {
    const LevelBand& band = *std::ranges::lower_bound(Bands, playerLevel, {}, &LevelBand::lastLevel);
    std::ranges::stable_sort(unlocked, [&](const GiftCandidate& a, const GiftCandidate& b) {
        return band.favour == Favour::Strongest ? a.value > b.value : a.value < b.value;
    });

    const int available = static_cast<int>(unlocked.size());
    const int fixedPicks = std::min(band.fixedPicks, available);
    std::span leftToChance = std::span(unlocked).subspan(fixedPicks);
    Random::Shuffle(leftToChance);
    // With 3 fixed picks, a giftNum of 2 still gives 3 gifts; with 5 unlocked, a giftNum of 9
    // gives 5.
    const std::span chosen = std::span(unlocked).first(std::clamp(giftNum, fixedPicks, available));

    std::vector<int> ids;
    for (const GiftCandidate& gift : chosen) ids.push_back(gift.id);
    if (!std::ranges::all_of(chosen, &GiftCandidate::isGolden)) return ids;

    // What was not chosen is shuffled, so its first plain gift is a fair draw.
    if (const auto plain = std::ranges::find(unlocked, false, &GiftCandidate::isGolden); plain != unlocked.end()) {
        ids.push_back(plain->id);
        CorvaneDebug::Log("All in-game gifts are golden; add a non-golden gift as a safeguard");
    }
    return ids;
}

}  // namespace keepsake
