#pragma once

#include <vector>

// News of gifts and the player's level. All are queued.
namespace keepsake {

/// An unlock is `{id}`, and an upgrade `{id, false, {id}}`.
struct GiftRefreshEventArgs {
    int GiftID = 0;
    bool RefreshAll = false;
    std::vector<int> UpgradedGiftIds;

    /// After an upgrade of several at once.
    static GiftRefreshEventArgs CreateAll(std::vector<int> upgraded) { return {0, true, std::move(upgraded)}; }
};

/// The player's level was worked out anew.
struct LevelChangeEventArgs {};

struct LevelExpChangeEventArgs {
    int CurLevel = 0;
    int CurExp = 0;
};

struct LevelGiftClaimedEventArgs {};

}  // namespace keepsake
