#pragma once

#include <string>

#include "game/data/enums/StoryEnums.h"

namespace keepsake {

/// One gift: a kind of tile, and a piece of the player's collection.
struct GiftData {
    static constexpr int GoldenQuality = 6;

    int Id = 0;
    /// A text key.
    std::string Name;
    GiftUnlockType Type = GiftUnlockType::None;
    int Quality = 0;
    bool IsUnlock = false;
    /// Added to the value from the upgrade table.
    int BaseValue = 0;
    /// The name of its skeleton.
    std::string EffName;

    bool IsGolden() const { return Quality == GoldenQuality; }
};

}  // namespace keepsake
