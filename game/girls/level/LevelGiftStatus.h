#pragma once

#include <string>
#include <string_view>

namespace keepsake {

/// What has been taken, and what can be, of one player level's three rewards.
struct LevelGiftStatus {
    int Level = 0;
    bool IsFreeClaimed = false;
    bool IsPurchase1Claimed = false;
    bool IsPurchase2Claimed = false;
    // Worked out by `ExpComponent`, and not saved.
    bool CanClaimFree = false;
    bool CanClaimPurchase1 = false;
    bool CanClaimPurchase2 = false;

    bool CanClaimAny() const { return CanClaimFree || CanClaimPurchase1 || CanClaimPurchase2; }

    /// The claimed flags, as in "1,0,1".
    std::string SerializeToString() const;
    /// False, with nothing changed, for a text of fewer than three fields.
    bool DeserializeFromString(std::string_view text);
};

}  // namespace keepsake
