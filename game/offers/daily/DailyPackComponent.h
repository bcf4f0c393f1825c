#pragma once

#include "game/data/Constant.h"
#include "runtime/core/Component.h"

namespace keepsake {

struct IAPSuccessEventArgs;

/// The daily packs: three singles and one that holds all three, each sold once a calendar day. Nothing is ever reset: a
/// purchase leaves a stamp, which stops counting when it is no longer today's.
class DailyPackComponent final : public Component {
public:
    static constexpr std::array SinglePacks{Constant::IAP::DailyPack1, Constant::IAP::DailyPack2,
                                            Constant::IAP::DailyPack3};
    static constexpr int AllInOnePack = Constant::IAP::DailyPack4;

    void Init();

    bool IsBoughtToday(int payId) const;
    bool IsBuyPack1() const { return IsBoughtToday(SinglePacks[0]); }
    bool IsBuyPack2() const { return IsBoughtToday(SinglePacks[1]); }
    bool IsBuyPack3() const { return IsBoughtToday(SinglePacks[2]); }
    bool IsBuyPackAll() const { return IsBoughtToday(AllInOnePack); }
    bool IsAnySingleBought() const { return IsBuyPack1() || IsBuyPack2() || IsBuyPack3(); }
    /// Whether nothing is left to buy today.
    bool IsSoldOut() const { return IsBuyPackAll() || (IsBuyPack1() && IsBuyPack2() && IsBuyPack3()); }
    /// Whether none of its contents has been bought today.
    bool CanBuy(int payId) const;
    void Buy(int payId);

    /// The stamp of the last time that a pack unlocked a gift.
    int GetDailyGiftTime() const;

    /// Whether the player has yet to look at the packs today, and the note that they have.
    bool IsToDayUnEnterPack() const;
    void SetRedDotTime();

private:
    void OnIAPSuccess(const IAPSuccessEventArgs& purchase);
    void GiveDailyPackReward(int payId);
};

}  // namespace keepsake
