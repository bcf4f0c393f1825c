#pragma once

#include <string>

#include "game/data/enums/StoryEnums.h"

namespace keepsake {

/// Where a locked gift can be had.
class GiftSource {
public:
    /// In the current language; empty when there is nothing to say.
    static std::string Describe(int giftId, GiftUnlockType type);
    /// Takes the player there, if it is a place and has the gift on offer now.
    static void Visit(int giftId, GiftUnlockType type);
};

}  // namespace keepsake
