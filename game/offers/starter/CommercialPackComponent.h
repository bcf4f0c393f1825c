#pragma once

#include <vector>

#include "game/data/rows/OfferRows.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// The two starter offers, whose hours run from the moment the player reaches their level. The three-day pack is bought
/// once and pays out on three calendar days. Of the five-day packs one more opens each calendar day, and buying all of
/// them earns a gift.
///
/// Whatever depends on the time is false, or 0, without the network's. Changes fire `HomeRefreshEventArgs`.
class CommercialPackComponent final : public Component {
public:
    static constexpr int ThreeDayPackUnlockLevel = 2;
    static constexpr int FiveDayPackUnlockLevel = 3;
    static constexpr int ThreeDayPackPurchaseHours = 120;
    static constexpr int FiveDayPackActivityHours = 192;
    static constexpr int FiveDayPackGrandGiftId = 31;
    static constexpr int FiveDayPackCount = 5;

    void Init();
    /// Starts the hours of an offer whose level has been reached.
    void RefreshUnlockState();

    // The three-day pack. Days count from 1.

    /// By day.
    const std::vector<CorvaneThreeDayPackRewardInfo>& ThreeDayRewards() const { return _threeDayRewards; }
    bool IsThreeDayPackPurchased() const;
    /// Of the time in which it can be bought.
    int GetThreeDayPackRemainingSeconds() const;
    /// While it can be bought, and after that until every day is claimed.
    bool IsThreeDayPackVisible();
    bool ShouldOpenThreeDayPackOnHome();
    void BuyThreeDayPack();

    bool CanClaimThreeDayReward(int day) const;
    bool CanClaimAnyThreeDayReward() const;
    bool IsThreeDayRewardClaimed(int day) const;
    /// Until that day opens; -1 when that is not known.
    int GetThreeDayRewardRemainingSeconds(int day) const;
    /// Whether it opens tomorrow.
    bool IsNextThreeDayReward(int day) const;
    bool ClaimThreeDayReward(int day);

    // The five-day packs. Indices count from 0.

    bool IsFiveDayPackVisible();
    bool ShouldOpenFiveDayPackOnHome();
    int GetFiveDayPackRemainingSeconds() const;
    int GetFiveDayOpenCount() const;
    bool IsFiveDayPackPurchased(int index) const;
    int GetFiveDayPurchasedCount() const;
    bool AreAllFiveDayPacksPurchased() const { return GetFiveDayPurchasedCount() == FiveDayPackCount; }
    /// Whether a pack is open and not bought, or the gift waits.
    bool HasFiveDayRedDot() const;
    void BuyFiveDayPack(int index);

    bool CanClaimFiveDayGrandReward() const;
    bool ClaimFiveDayGrandReward(bool showRewardView);

private:
    void OnIapSuccess(const IAPSuccessEventArgs& purchase);
    void OnTimeChanged();
    void DeliverThreeDayPack(int payId);
    void DeliverFiveDayPack(int payId);
    void TryDeliverExpiredFiveDayGrandReward();

    std::vector<CorvaneThreeDayPackRewardInfo> _threeDayRewards;
};

}  // namespace keepsake
