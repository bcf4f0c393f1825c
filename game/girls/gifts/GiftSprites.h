#pragma once

#include <string>

#include "engine/core/Format.h"

// The names of the sprites that a gift is shown with.
namespace keepsake::GiftSprites {

inline std::string Icon(int giftId, int grade) {
    return Format("Gift/gift{0}_{1}", giftId, grade);
}

inline std::string Frame(int quality, bool isUnlocked = true) {
    return Format(isUnlocked ? "Gift/gift_frame{0}" : "Gift/gift_frame{0}_2", quality - 1);
}

}  // namespace keepsake::GiftSprites
