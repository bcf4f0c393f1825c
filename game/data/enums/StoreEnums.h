#pragma once

#include "engine/core/Enum.h"

// The vocabulary of the shop, its purchases and its prizes. The numbers are saved and reported: never change one.
namespace keepsake {

/// The route of a purchase. Each listener acts on its own route only.
KEEPSAKE_ENUM(IAPType, Shop = 0, Noraml = 1, Gift = 2, ImgPack = 3, Sub = 4, DailyPack = 5, DailyChallenge = 6,
              ReserveGold = 7, LevelGift = 8, LinkPack = 9, LimitPack = 10, FailLimitPack = 11, Christmas = 12,
              Story = 13, MonthlyCard = 14, ThreeDayPack = 15, FiveDayPack = 16);

/// Why the reward of a purchase is being handed over.
KEEPSAKE_ENUM(IAPRewardDeliveryType, Normal = 0, RecheckRecovery = 1, Restore = 2);

/// The sections of the shop.
KEEPSAKE_ENUM(ShopItemType, Offer = 1, Gold = 2, Bundle = 3);

/// How a booster tile of the shop is paid for.
KEEPSAKE_ENUM(ShopGoldType, Gold = 1, DisCount = 2, Video = 3);

/// The prize chests. They format as numbers, which is how settings keys want them.
enum class PrizeType { Bronze = 1, Silver = 2, Gold = 3 };

/// What an entry of a chest's pool gives.
KEEPSAKE_ENUM(TreasureBoxRewardType, None = 0, Gold = 1, Gem = 2, Prop = 3, Key = 4, NoAdsTicket = 5, Gift = 6,
              PropPack = 7);

/// The state of the piggy bank.
KEEPSAKE_ENUM(ReserveGoldTypeEnum, ReserveGoldLock = 0, ReserveGoldNormal = 1, ReserveGoldFull = 2);

/// What happened to a coupon.
enum class CouponEventType { CouponExpired = 0, CouponUse = 1 };

}  // namespace keepsake
