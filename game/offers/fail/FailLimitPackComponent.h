#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/offers/fail/FailPackPushData.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;
struct ShopItemInfo;

/// The offer that follows a lost level, at most once a day. Showing it opens a window of some hours in which it can be
/// bought once. It is the pack of the player's level, unless the operations service has pushed one.
class FailLimitPackComponent final : public Component {
public:
    void Init();

    // The window.

    /// For the result of a match: when `IsShowDialog`, opens a window now and the offer's form, and uses up today's
    /// turn.
    void OfferAfterLoss();
    bool IsShowDialog() const;
    void SetStartAndEndTime(DateTime time);
    void SetDialogCount(int count);
    /// Gives the turn back on a new day.
    void CheckCount();
    DateTime GetEndTime() const;
    /// Whether this window's pack has been bought.
    bool IsToDayBuy() const;
    /// In which the pack can be bought: 0 once it is, or the window has ended.
    int SecondsOnSale() const;

    // What it sells.

    int GetPackShopIdByLevel() const;
    int GetCurrentPackShopId();
    bool ShouldUsePushPack() const;
    /// Whether it is the pushed one; none when that is not settled.
    std::optional<bool> GetCurrentPackType() const;
    void RecordCurrentPackType(bool isPushPack);
    void ClearCurrentPack();
    void BuyFailLimitPack(const ShopItemInfo& shopInfo, bool isPushPack);

    // The pushed offer. One is held at a time, and a further push is ignored.

    void GetFailPackPush(const std::string& taskId, const std::string& content);
    bool HasPushData() const { return _pushData.has_value(); }
    const std::optional<FailPackPushData>& GetPushData() const { return _pushData; }
    void ClearPushData();
    /// For the end of a window: drops the offer if the window used it, unless it is being paid for.
    void ExpirePushData();

private:
    struct PendingPurchase {
        const ShopItemInfo* shopInfo;
        bool isPushPack;
    };

    void LoadPushData();
    void SavePushData() const;
    bool IsPushPackBeingBought() const;
    int SecondsLeft() const;
    void StartCountTime();
    Routine AwaitWindowEnd();
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);
    void GiveFailLimitPackReward(int payId);
    void SetBuyState();

    std::optional<FailPackPushData> _pushData;
    std::optional<PendingPurchase> _pending;
};

}  // namespace keepsake
