#pragma once

#include <vector>

#include "game/data/enums/StoryEnums.h"

namespace keepsake {

class GiftComponent;

/// What a cell of the collection shows.
struct GiftItemData {
    int Id = 0;
    GiftUnlockType Type = GiftUnlockType::None;
    int Quality = 0;
    bool IsUnlock = false;
    int Value = 0;
    int Grade = 0;

    /// The player's own gifts first, then by quality and id. A gift that has no source at all is left out.
    static std::vector<GiftItemData> ListOf(const GiftComponent& gifts);
};

}  // namespace keepsake
