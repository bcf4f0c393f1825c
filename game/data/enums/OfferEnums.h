#pragma once

#include "engine/core/Enum.h"

// The vocabulary of packs, cards and daily rewards. The numbers are saved and reported: never change one.
namespace keepsake {

/// What happened to the chained pack.
enum class LinkPackEventType { GetReward = 0, RefreshPack = 1 };

/// Of a sign-in or ad-benefit reward.
KEEPSAKE_ENUM(ClaimState, CanClaim = 0, AlreadyClaim = 1, CanNotClaim = 2);

/// What happened to a limited-time pack.
enum class LimitPackEventType { PackExpired = 0, PackBuy = 1 };

/// What a limited-time pack holds.
KEEPSAKE_ENUM(LimitPackType, GemPack = 1, GoldPack = 2, GiftPack = 3, PropItemPack = 4, MixPack1 = 5, MixPack2 = 6,
              MixPack3 = 7, GirlPack = 8, CouponPack = 9, NoAdsTicketPack = 10, KeyPack = 11, MixPack4 = 12,
              MixPack5 = 13);

/// The three cards.
KEEPSAKE_ENUM(MonthCardRuleType, Month = 0, Season = 1, Lifetime = 2);

/// How a claim of the card's daily reward ended.
KEEPSAKE_ENUM(MonthlyCardClaimResultType, Success = 0, NotInitialized = 1, NetworkTimeUnavailable = 2, NotActive = 3,
              AlreadyClaimed = 4, InCooldown = 5, ConfigError = 6, RewardFailed = 7);

/// The tracks of the level gifts.
KEEPSAKE_ENUM(RewardTier, Free = 0, Purchase1 = 1, Purchase2 = 2);

}  // namespace keepsake
