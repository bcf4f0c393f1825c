#pragma once

#include <map>

#include "game/girls/level/LevelGiftStatus.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// The player's experience and level, and the reward track: for every level some free gold, and two paid tiers that
/// are each bought once for all levels.
class ExpComponent : public Component {
public:
    void Init();

    int CurLevel() const { return _curLevel; }
    /// The total, over all levels.
    int CurExp() const { return _curExp; }
    /// Fires `LevelChangeEventArgs` if the level rises, then `LevelExpChangeEventArgs`. Does nothing at the top level.
    void AddExp(int addExp);

    bool IsPurchase1Unlocked() const { return _isPurchase1Unlocked; }
    bool IsPurchase2Unlocked() const { return _isPurchase2Unlocked; }
    /// The live record; null for a level that the table lacks.
    const LevelGiftStatus* GetLevelGiftStatus(int level) const;
    bool HasClaimableRewards() const;
    /// Grants all that can be claimed of that level, in one reward dialog. False when there is nothing.
    bool ClaimAllRewards(int level);
    /// Starts the purchase of a tier: `Constant::IAP::LevelGiftTier1` or `LevelGiftTier2`.
    void BuyLevelGift(int payId);
    /// Tier 1 or 2, once. With `isAutoGet`, and the track on screen, it at once pays out the tier's gold of the levels
    /// whose free reward was taken.
    void UnlockPurchaseTier(int tierIndex, bool isAutoGet);

private:
    /// Whether the level rose.
    bool UpdateLevel();
    void RefreshStatus(LevelGiftStatus& status) const;
    void RefreshAllStatuses();
    void SaveStatus(LevelGiftStatus& status);
    void AutoClaimTier(int tierIndex);
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);

    int _curLevel = 1;
    int _curExp = 0;
    bool _isPurchase1Unlocked = false;
    bool _isPurchase2Unlocked = false;
    std::map<int, LevelGiftStatus> _levelGiftStatusDict;
};

}  // namespace keepsake
