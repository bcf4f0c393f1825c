#pragma once

#include "engine/core/Enum.h"

// What the player owns and is given. The numbers are saved, reported and written in the tables: never change one.
namespace keepsake {

/// The balances that the currency component keeps.
KEEPSAKE_ENUM(CurrencyType, Gold = 1, Gem = 2, Voucher = 3, Raffle = 4, BronzeKey = 6, SilverKey = 7, GoldKey = 8);

/// A reward is one of these and a count. The count of a `Gift` is its id; `GiftToGem` is a gift already owned.
KEEPSAKE_ENUM(RewardType, None = 0, Gold = 1, Gem = 2, NoAdsTicket = 3, Gift = 4, Girl = 5, Coupon = 6, Draw = 7,
              Shuffle = 8, Magic = 9, Star = 10, Prop = 11, BronzeKey = 12, SilverKey = 13, GoldKey = 14,
              GiftToGem = 10001);

/// The boosters. They format as numbers, which is how settings keys want them.
enum class PropItemType { Draw = 1, Shuffle = 2, Magic = 3, Star = 4 };

/// Where a rewarded video is shown from. Formats as a number, for settings keys.
enum class AdVideoScene {
    None = 0,
    ShopFreeGold = 1,
    DownLoadGift = 2,
    DownLoadImg = 3,
    DetailView = 5,
    GameTreasureBoxFinishView = 6,
    GameTreasureBoxView = 7,
    GameVictoryView = 8,
    GameBoomEndView = 9,
    GameBuyPropItemView = 10,
    GameFailView = 11,
    GameSpecialTimeOutView = 12,
    GameTimeOutView = 13,
    OutOfSpaceView = 14,
    SigninView = 15,
    ReserveGoldView = 16,
    PrizeDraw = 17,
    StoryShop = 19,
    GameFailDoubleGold = 20,
    AdBenefit = 21
};

/// The answer to "spend a ticket or watch a video?".
enum class AdTicketChoiceResult { UseTicket = 0, WatchAd = 1 };

}  // namespace keepsake
