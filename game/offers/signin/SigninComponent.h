#pragma once

#include <optional>
#include <vector>

#include "game/data/enums/OfferEnums.h"
#include "game/offers/common/OfferRewards.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct CorvaneSignInfo;
struct CorvaneSignTotalInfo;

/// One reward for each local day on which the player signs in, going round the table without ever missing a row, and
/// milestones for the total of such days. A claim grants, opens the reward form and fires
/// `SigininStateChangedEventArgs` at once. The daily one needs network time.
class SigninComponent final : public Component {
public:
    void Init();

    int SigninCount() const { return _signinCount; }
    /// By id.
    const std::vector<const CorvaneSignInfo*>& SignConfig() const { return _signConfig; }
    /// By the days needed.
    const std::vector<const CorvaneSignTotalInfo*>& TotalSignConfig() const { return _totalSignConfig; }

    // The daily reward.

    /// The row that the next claim pays; null for an empty table.
    const CorvaneSignInfo* TodayConfig() const;
    bool IsSigninToday() const;
    /// With `showMessage`, missing network time is told to the player and asked for.
    bool CanReceiveDaily(bool showMessage) const;
    bool CheckCanReceive() const { return CanReceiveDaily(false); }
    /// Of the row at that position of `SignConfig`.
    ClaimState GetClaimState(int index) const;
    /// What `Receive` would pay; none when it would refuse. Ask before taking anything for a double claim.
    std::optional<OfferRewards> ReceivableDaily() const;
    bool Receive(bool isDouble);

    // The milestones, by id. They never expire, and are claimed in any order.

    /// Null when there is none.
    const CorvaneSignTotalInfo* GetTotalSigninConfig(int id) const;
    ClaimState GetTotalClaimState(int id) const;
    bool HasTotalRewardCanClaim() const;
    std::optional<OfferRewards> ReceivableTotal(int id) const;
    bool ReceiveTotalReward(int id, bool isDouble);

private:
    int Position() const;
    void CloseSigninViewUnlessMoreWaits();

    int _signinCount = 0;
    std::vector<const CorvaneSignInfo*> _signConfig;
    std::vector<const CorvaneSignTotalInfo*> _totalSignConfig;
};

}  // namespace keepsake
