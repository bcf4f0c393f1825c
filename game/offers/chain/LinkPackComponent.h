#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/rows/OfferRows.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// The weekly chained pack: a row of steps, free or paid, of which only the first that remains can be taken. The next
/// chain starts when the network time arrives on or after Monday; the free steps that were within reach then wait for
/// the player's next visit. It announces both with `LinkPackEventArgs`.
class LinkPackComponent final : public Component {
public:
    static constexpr int MaxLinkId = 3;

    /// Set while a step is being taken, to block further taps.
    bool IsGettingReward = false;

    void Init();

    /// 0 until the first chain starts.
    int CurLinkId() const { return _curLinkId; }
    /// How many of its steps are taken.
    int CurLinkStep() const { return _curLinkStep; }
    DateTime LimitTime() const { return _limitTime; }
    /// The row ids of the waiting steps, with commas.
    const std::string& WaitClaimed() const { return _waitClaimed; }
    /// The remaining steps, with gems in place of a gift that the player has.
    const std::vector<CorvaneLinkInfo>& CurLinkInfos() const { return _curLinkInfos; }
    bool IsFirstStep(const CorvaneLinkInfo& step) const;

    bool IsShowLinkPack() const { return !_curLinkInfos.empty(); }
    bool IsShowHomeRedDot() const;
    /// Negative once the chain has ended.
    TimeSpan GetLinkPackCountDown() const;
    /// Whether that is the next gift on the chain.
    bool HasGiftInCurLinkPack(int giftId) const;

    void BuyLinkPackReward(const CorvaneLinkInfo& step);
    /// Takes the step, if it is the first that remains.
    void GetLinkPackReward(const CorvaneLinkInfo& step);
    /// Grants the waiting steps, in one reward form.
    void GetWaitClaimReward();

    void CheckRefreshLinkPack(DateTime netTime);

private:
    void LoadLinkState();
    void SaveLinkState();
    void RefreshLinkInfo();
    std::string FreeStepsWithinReach() const;
    void Deliver(CorvaneLinkInfo step);
    const CorvaneLinkInfo* FindStepByPayId(int payId) const;

    void OnGetNetTime(DateTime netTime);
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);

    int _curLinkId = 0;
    int _curLinkStep = 0;
    DateTime _limitTime;
    std::string _waitClaimed;
    std::vector<CorvaneLinkInfo> _allLinkInfos;
    std::vector<CorvaneLinkInfo> _curLinkInfos;
};

inline bool IsFree(const CorvaneLinkInfo& step) {
    return step.ShopID <= 0;
}

}  // namespace keepsake
