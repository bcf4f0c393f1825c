/*
 * Holds fixed numbers and strings as inline constexpr values, grouped by feature in nested
 * namespaces, and next to them two per-run values that are filled in while the game runs. Strings
 * with a {0} are patterns: an id has to replace it before the result can serve as a key, while the
 * others are used as they stand. Several values depend on a neighbour or repeat it under another
 * name, so a change to one has to be checked against the group around it.
 */
#pragma once

#include <array>

#include "engine/core/PerRun.h"
#include "game/data/constants/SettingKeys.h"

// Tuning numbers, shop ids and settings keys that several features share. The names used in reports are in
// constants/AnalyticsNames.h, and the languages in constants/Languages.h.
namespace keepsake::Constant {

// A saved value is found by this text, not by the constant's name, so a change of spelling would
// leave what players have already saved out of reach.
inline constexpr char ExpSaveKey[] = "ExpSvaeKey";
inline constexpr char LevelSaveKey[] = "LevelSaveKey";
// Only the beginning of a key: what is appended must differ for each status, or they would
// overwrite one another.
inline constexpr char LevelGiftStatusPrefix[] = "LevelGiftStatus_";
inline constexpr char Purchase1UnlockedKey[] = "Purchase1Unlocked";
inline constexpr char Purchase2UnlockedKey[] = "Purchase2Unlocked";

inline constexpr char GPURL[] = "https://store.example.com/apps/keepsake";
inline constexpr char PrivacyPolicyURL[] = "https://example.com/keepsake/privacy";
inline constexpr char TermsOfServiceURL[] = "https://example.com/keepsake/terms";

inline constexpr int MaxLevel = 99;
inline constexpr int GradeNormalLevel = 3;
inline constexpr int SpecialLevelInterval = 2;
inline constexpr int GameFailDoubleGoldLimitDaily = 5;
inline constexpr int LevelRewardGold = 10;
// A hard level pays three times the normal reward, 30 gold to 10 and 3 stars to 1; a special one
// pays 15 gold and no star.
inline constexpr int HardLevelRewardGold = 30;
inline constexpr int SpecialLevelRewardGold = 15;
inline constexpr int LevelRewardStar = 1;
inline constexpr int HardLevelRewardStar = 3;
inline constexpr int SpecialLevelRewardStar = 0;
inline constexpr int FlowerGuideLevel = 6;
inline constexpr int SeasonGuideLevel = 7;
inline constexpr int ShowRateViewLevel = 6;
inline constexpr int PropComboTime = 10;
inline constexpr int ResurrectionMaxADTimeOneLevel = 99999;
inline constexpr int DoubleGetVideoLimitDaily = 9999;
/// The price of the first, the second and every later revive of a level.
inline constexpr std::array ResurrectionGold{20, 30, 50};

/// Whether this is the player's first run; set at launch. Read as `*Constant::IsFirstGame`.
inline PerRun<bool> IsFirstGame;
/// The picture set that the player's entry link chose.
inline PerRun<int> DeepLinkIndex;

/// Rows of the shop table.
namespace IAP {
inline constexpr int getNovicePID = 1;
// The same row as getNovicePID, so a new id has to go into both.
inline constexpr int NoviceGiftPID = 1;
inline constexpr int ReserveGoldPID = 14;
inline constexpr int DailyPack1 = 42;
inline constexpr int DailyPack2 = 43;
inline constexpr int DailyPack3 = 44;
inline constexpr int DailyPack4 = 45;
inline constexpr int LevelGiftTier1 = 75;
inline constexpr int LevelGiftTier2 = 76;
inline constexpr int MonthlyCardSilverShopId = 77;
inline constexpr int MonthlyCardGoldShopId = 78;
inline constexpr int MonthlyCardSupremeShopId = 79;
inline constexpr int FailimtPack = 80;
// These five split the levels without a gap: level 5 takes 81, level 6 takes 82, and level 41 or
// above takes 84.
inline constexpr int FailLimitPackLevel1To5 = 81;
inline constexpr int FailLimitPackLevel6To10 = 82;
inline constexpr int FailLimitPackLevel11To20 = 83;
// Row 80 is also FailimtPack. It breaks the run from 81 to 84, so the pack can't be found by
// counting up from the first band.
inline constexpr int FailLimitPackLevel21To40 = 80;
inline constexpr int FailLimitPackLevel41OrAbove = 84;
inline constexpr int ThreeDayPack = 85;
inline constexpr std::array FiveDayPackShopIds{86, 87, 88, 89, 90};
}  // namespace IAP

namespace Shop {
/// The gold of each free claim of a day.
inline constexpr std::array FreeGoldCount{10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                          20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
// Tied to the list so that a claim index from 0 to 19 stays inside it; one more amount adds one
// more claim. A full day gives 145 gold in the first ten claims and 200 in the last ten, 345 in
// all.
inline constexpr int FreeGoldLimitDaily = static_cast<int>(FreeGoldCount.size());
inline constexpr int AdInterstitialCount = 5;
inline constexpr int RemoveAdViewCount = 3;
inline constexpr int SubRewardGemNum = 1;
/// Given in place of a gift that is owned already.
inline constexpr int HaveGiftToGemNum = 10;

inline constexpr char ShopFreePropDailyKey[] = "ShopFreePropDailyKey{0}";          // By shop item id.
inline constexpr char ShopDailySlotSelectedKey[] = "ShopDailySlotSelectedKey{0}";  // By slot.
// Has no {0}, so the slots share one refresh day, unlike the selection above.
inline constexpr char ShopDailySlotRefreshDayKey[] = "ShopDailySlotRefreshDayKey";
}  // namespace Shop

namespace Prize {
inline constexpr int BronzeDrawMaxCount = 5;
inline constexpr int BronzeFreeDrawCount = 1;
inline constexpr int PrizeAccumulateRewardNeedCount = 10;
inline constexpr int BronzeKeyGoldConsume = 30;
inline constexpr int SilverDrawConsume = 100;
inline constexpr int GoldDrawConsume = 1;
inline constexpr int FreeDrawReckOnAllowCount = 5;

// Chest 2 gives "PrizeDrawCount_2". This pattern and the next two are filled with the same chest,
// so only their different beginnings keep the keys apart.
inline constexpr char PrizeDrawCount[] = "PrizeDrawCount_{0}";                                // By chest.
inline constexpr char PrizeDrawBDCount[] = "PrizeDrawBDCount_{0}";                            // By chest.
inline constexpr char PrizeAccumulateRewardProgress[] = "PrizeAccumulateRewardProgress_{0}";  // By chest.
inline constexpr char PrizeRecord[] = "PrizeRecord";
inline constexpr char BronzeDailyDrawCountKey[] = "BronzeDailyDrawCountKey";
inline constexpr char BronzeToDayKey[] = "BronzeToDayKey";
inline constexpr char DrawGiftNumKey[] = "DrawGiftNumKey";
inline constexpr char FreeDrawReckOnCount[] = "FreeDrawReckOnCount";
}  // namespace Prize

namespace ReserveGold {
inline constexpr int UnLockReserveGoldLevel = 0;
inline constexpr int ReserveGoldOriginGold = 0;
// From 0, six levels bring 90 and a seventh would bring 105, past ReserveGoldMaxCapacity, so the
// capacity is not reached in whole steps of 15.
inline constexpr int ReserveGoldLevelProduceGold = 15;
inline constexpr int ReserveGoldMaxCapacity = 100;
inline constexpr int ReserveGoldRewardGold = 50;
inline constexpr int ReserveGoldRewardMaxGold = 100;
inline constexpr int ReserveGoldMaxAdCount = 9999;
inline constexpr int ReserveGoldCanRewardMinGold = 20;
inline constexpr int ReserveGoldGetMinimumGold = 1088;

inline constexpr char ReserveGoldNum[] = "ReserveGoldNum";
inline constexpr char ReserveGoldAdCount[] = "ReserveGoldAdCount";
inline constexpr char ReserveGoldLevel[] = "ReserveGoldLevel";
inline constexpr char IsReserveGoldShowView[] = "IsReserveGoldShowView";
}  // namespace ReserveGold

namespace MonthlyCard {
// 24 hours of 3600 seconds.
inline constexpr int DaySeconds = 86400;
// Half an hour.
inline constexpr int ClaimCooldownSeconds = 1800;
// The three boundaries must rise, since they cut a number of days into four bands, one for each
// multiplier below: 45 days lie between 30 and 90, which is the second band, with MultiplierTwo.
inline constexpr int MultiplierTwoBoundaryDays = 30;
inline constexpr int MultiplierThreeBoundaryDays = 90;
inline constexpr int LifetimeBoundaryDays = 360;
inline constexpr int MultiplierOne = 1;
inline constexpr int MultiplierTwo = 2;
inline constexpr int MultiplierThree = 3;
inline constexpr int MultiplierLifetime = 4;
}  // namespace MonthlyCard

namespace Home {
inline constexpr int DialogUnLevel = 5;
// Ten minutes, in seconds.
inline constexpr int DialogTimeSenconds = 600;
inline constexpr int SingleDialogCount = 3;
inline constexpr int DialogFeedBackGradeCount = 5;

inline constexpr char IsFeedBackGO[] = "IsFeedBackGO";
inline constexpr char DialogFeedBackDate[] = "DialogFeedBackDate";
inline constexpr char IsHomeGuideDone[] = "IsHomeGuideDone";
inline constexpr char CommercialPopupRotationIndexKey[] = "CommercialPopupRotationIndexKey";
inline constexpr char NewBieViewDialogCountKey[] = "NewBieViewDialogCountKey";
inline constexpr char SubViewDialogCountKey[] = "SubViewDialogCountKey";
inline constexpr char SubOrNewBieLastDialogTimeKey[] = "SubOrNewBieLastDialogTimeKey";
inline constexpr char LastDialogTypeKey[] = "LastDialogTypeKey";
inline constexpr char HomeTabItemNewTipKey[] = "HomeTabItemNewTipKey{0}";  // By girl.
}  // namespace Home

namespace Album {
inline constexpr int UnLockVideoNeedGem = 1;
inline constexpr char PicLikeDataKey[] = "PicLikeDataKey{0}";  // By girl.
}  // namespace Album

namespace Gift {
inline constexpr int GiftCarID = 20;
}  // namespace Gift

namespace Notification {
/// A key of `CorvaneDictionaryData`.
inline constexpr char ShowInterstitial[] = "ShowInterstitial";
}  // namespace Notification

}  // namespace keepsake::Constant
