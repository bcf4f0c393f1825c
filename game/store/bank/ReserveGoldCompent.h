#pragma once

#include <map>

#include "game/store/bank/ReserveGoldInfo.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// The piggy bank. Won matches fill it with gold that cannot be spent. A video takes out a portion; a purchase takes
/// out all, multiplied, and brings the next bigger bank. Either fires `HomeRefreshEventArgs`, queued.
class ReserveGoldCompent final : public Component {
public:
    /// A win has just filled it: the home screen's pop-up queue shows it once, and clears this.
    bool isDialogReserveGoldView = false;

    void Init();

    int NowLevel() const { return _reservedGoldLevel; }
    int MaxLevel() const { return _maxLevel; }
    /// Throws when the table has no row for the level.
    const ReserveGoldInfo& NowLevelInfo() const { return _reserveGoldConfigDic.at(_reservedGoldLevel); }

    int GetReserveGoldNum() const;
    bool IsFull() const { return GetReserveGoldNum() >= NowLevelInfo().SafeMax; }
    /// Adds to the gold or replaces it, up to the capacity.
    void SetReserveGoldNum(int amount, bool isAdd);
    /// Adds a won match's gold, and asks for the pop-up if that fills the bank.
    void DepositWinnings(int gold);

    void BuyCurrentReserveGold();

    /// Whether a video or a ticket may take out a portion now.
    bool CheckReserveGoldAd() const;
    /// Grants that portion and shows it.
    void ClaimPortion();
    /// The portions that were paid for by a video.
    int GetAdCount() const;
    void AddAdCount();

private:
    void SetNowLevel(int level);
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);
    void GiveReserveGoldReward();
    void ShowPurchase(int gold, int boughtLevel) const;

    std::map<int, ReserveGoldInfo> _reserveGoldConfigDic;
    int _maxLevel = 1;
    int _reservedGoldLevel = 1;
};

}  // namespace keepsake
