#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "game/girls/gifts/GiftBatchUpgradePlan.h"
#include "game/girls/gifts/GiftData.h"
#include "game/girls/gifts/GiftvalueData.h"
#include "runtime/core/Component.h"

namespace keepsake {

class Skeleton;

/// The player's gifts: which are unlocked, how far each is upgraded, and the power that they add up to. Changes are
/// saved at once and announced with `GiftRefreshEventArgs`. Queries answer 0 or false for an unknown id, and a record
/// stays where it is for the whole run.
class GiftComponent : public Component {
public:
    /// After the experience component.
    void Init();

    /// In table order.
    const OrderedMap<int, GiftData>& GiftDataDic() const { return _giftDataDic; }
    const OrderedMap<int, GiftvalueData>& GiftValueDic() const { return _giftValueDic; }
    /// Those of the run's start in table order, then the newer ones.
    const std::vector<const GiftData*>& GetUnlockGifts() const { return _unlockGiftList; }

    bool GetGiftIsUnLock(int giftId) const;
    int GetGiftValue(int giftId) const;
    int GetGiftBaseValue(int giftId) const;
    int GetGiftQuality(int giftId) const;
    /// From 0: its number of stars.
    int GetGiftGrade(int giftId) const;
    /// The sum of the unlocked gifts' values.
    int GetAllGiftValue() const;
    /// Their average: the player's power.
    int GetMoneyPowerValue() const;
    /// The player level that gives a gift of the type `Level`.
    static int GetUnlockLevel(int giftId);
    static std::string GetGiftIcon(int giftId);
    /// The callback gets null when there is none.
    void GetGiftSkeletonAsset(int giftId, Callback<std::shared_ptr<const Skeleton>> onLoaded);

    /// Once. The other arguments are only for analytics.
    void UnlockGift(int giftId, int unlockType, int shopId, const std::string& eventId);
    /// None for a locked gift, and when there is no step worth taking.
    std::optional<GiftUpgradeInfo> TryGetNextUpgradeInfo(int giftId) const;
    /// One step; false for a locked gift. It takes no gold: the caller has, and `upgradeCost` is only reported.
    bool UpgradeGift(int giftId, int upgradeCost, bool notifyRefresh = true);
    /// Several levels within the current grade, likewise paid for. Gives the gain in total value.
    int SuperUpgradeGift(int giftId, int upgradeCost, int upgradeLevel);

    /// For the gold that the player has, over these gifts or else all that are unlocked.
    GiftBatchUpgradePlan CreateBatchUpgradePlan(const std::optional<std::vector<int>>& giftIds = std::nullopt) const;
    /// Takes the gold and carries out the steps of these gifts. False, with nothing changed, when the gold is short or
    /// one of them has moved since the plan was made.
    bool ExecuteBatchUpgradePlan(const GiftBatchUpgradePlan& plan, const std::vector<int>& giftIds);

    /// The kinds that a board is dealt from. There may be more than `giftNum`: see GiftChoice.h.
    std::vector<int> GetPlayGiftIDList(int giftNum) const;

private:
    void InitGiftInfo();
    void InitGiftValueInfo();
    void CheckLevelUnlockGift();
    void ReportUpgrade(const GiftvalueData& table, int upgradeCost, int powerBefore) const;
    bool CanExecute(const GiftBatchUpgradePlan& plan, const std::vector<int>& giftIds) const;

    OrderedMap<int, GiftData> _giftDataDic;
    OrderedMap<int, GiftvalueData> _giftValueDic;
    std::vector<const GiftData*> _unlockGiftList;
};

}  // namespace keepsake
