#pragma once

#include <vector>

// How the automatic player spends its gold.
namespace keepsake {

/// One gift and the player's means, at one moment.
struct GiftStanding {
    int gold = 0;
    int grade = 0, level = 0;
    int value = 0;
    int displayPower = 0;

    static GiftStanding Of(int giftId);
};

/// All the steps that one gift took in one round of spending.
struct GiftUpgradeRecord {
    int giftId = 0;
    int cost = 0;
    GiftStanding before, after;
};

/// Buys the step with the most value for its gold, until none is affordable. The gifts are listed in the order of their
/// first steps.
std::vector<GiftUpgradeRecord> UpgradeAffordableGifts();

}  // namespace keepsake
