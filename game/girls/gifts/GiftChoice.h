#pragma once

#include <vector>

namespace keepsake {

struct GiftCandidate {
    int id = 0;
    int value = 0;
    bool isGolden = false;
};

/// The ids of the kinds that a board is dealt from. A beginner always gets up to three of the most valuable gifts, and
/// a veteran as many of the weakest, even beyond `giftNum`; the rest are drawn by chance. If all are golden, one that
/// is not is added.
std::vector<int> ChooseGiftsForMatch(std::vector<GiftCandidate> unlocked, int playerLevel, int giftNum);

}  // namespace keepsake
