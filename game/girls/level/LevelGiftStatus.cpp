/*
 * Stores the three claimed flags as ones and zeros told apart only by position, so both methods
 * must keep the same order.
 */
#include "game/girls/level/LevelGiftStatus.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace keepsake {

std::string LevelGiftStatus::SerializeToString() const {
    return Format("{0},{1},{2}", int{IsFreeClaimed}, int{IsPurchase1Claimed}, int{IsPurchase2Claimed});
}

bool LevelGiftStatus::DeserializeFromString(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 3) return false;
    // Anything but exactly "1" reads as unclaimed, and further fields are ignored.
    IsFreeClaimed = fields[0] == "1";
    IsPurchase1Claimed = fields[1] == "1";
    IsPurchase2Claimed = fields[2] == "1";
    return true;
}

}  // namespace keepsake
