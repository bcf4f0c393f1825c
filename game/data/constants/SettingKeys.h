/*
 * Gives the code one shared spelling for each entry of the settings store, along with the sizes of
 * the picture and video surfaces. A plain key names a single entry, while a key with placeholders
 * is a pattern that yields one entry for each set of values put into it. The constants can be
 * renamed freely, but the strings cannot, since a changed string no longer finds what was stored
 * under the old one. Two keys that come out as the same text share one entry, so a new key must
 * differ from every plain key and from every filled pattern.
 */
#pragma once

// The keys of the settings store. Saved games depend on their spelling. One with placeholders is filled by `Format`.
namespace keepsake::Constant::Setting {

/// The surfaces that pictures and videos are drawn to.
inline constexpr int ImgRenderTextureWidth = 1248;
inline constexpr int ImgoRenderTextureHeight = 1664;
// Width over height: 1248 / 1664 = 0.75. It is written out rather than computed, so a change to
// either size needs a matching change here.
inline constexpr float ImgWHRate = 0.75f;
inline constexpr int VideoRenderTextureWidth = 1248;
inline constexpr int VideoRenderTextureHeight = 1664;
// The same ratio for videos, again 1248 / 1664, and separate from the picture's, so the two
// surfaces can be resized independently.
inline constexpr float VideoWHRate = 0.75f;

// Sound and options.
inline constexpr char MusicMuted[] = "Setting.MusicMuted";
inline constexpr char SoundMuted[] = "Setting.SoundMuted";
inline constexpr char VoiceMuted[] = "Setting.VoiceMuted";
inline constexpr char SubtitleMuted[] = "Setting.SubtitleMuted";
inline constexpr char MusicVolume[] = "Setting.MusicVolume";
inline constexpr char SoundVolume[] = "Setting.SoundVolume";
// The group name lands in the middle of the key. A group called Music gives "Setting.MusicMuted",
// which is exactly the text of `MusicMuted`, so both reach the same entry. The volume pattern
// below meets `MusicVolume` in the same way.
inline constexpr char SoundGroupMuted[] = "Setting.{0}Muted";    // By sound group.
inline constexpr char SoundGroupVolume[] = "Setting.{0}Volume";  // By sound group.
inline constexpr char Vibrate[] = "Vibrate";
// Holds the enum name of the language, not its number, so renaming an enumerator changes what is
// written. Inside this namespace the constant hides the type `keepsake::Language`, which must be
// qualified there.
inline constexpr char Language[] = "Setting.Language";

// Launch and identity.
inline constexpr char UserUIDKey[] = "UserUIDKey";
inline constexpr char NewUserKey[] = "NewUserKey";
inline constexpr char FirstStartTime[] = "first_start_time";
inline constexpr char IsNoAD[] = "isNoAD";
inline constexpr char IsFirstGameKey[] = "IsFirstGameKey";
inline constexpr char ZBKey[] = "ZBKey";
inline constexpr char DeepLinkIndexKey[] = "DeepLinkIndexKey";

// Review and feedback.
inline constexpr char IsReview[] = "IsReview";
inline constexpr char ConfirmTimes[] = "ConfirmTimes";
inline constexpr char LastConfirmTime[] = "LastConfirmTime";

// Purchases and attribution.
inline constexpr char IAPurchaseData[] = "IAPurchaseData";
inline constexpr char PurchaseCount[] = "Purchase_Count";
inline constexpr char IAPGrantedOrderIds[] = "IAPGrantedOrderIds";
inline constexpr char FirstPurchaseTime[] = "first_purchase_time";
inline constexpr char SingularPendingEvents[] = "Singular.PendingEvents";
inline constexpr char SingularUnreadableEvents[] = "Singular.PendingEvents.Unreadable";  // Kept for a person to read.
// Ends in a dot and has no placeholder, so the part that tells one event from another has to be
// appended.
inline constexpr char SingularSentEventPrefix[] = "Singular.SentEvent.";

// Shop.
inline constexpr char GetNoviceKey[] = "GetNoviceKey";
inline constexpr char IsBuyNewBie[] = "IsBuyNewBie";
inline constexpr char NewBieSHowIconStartTime[] = "NewBieSHowIconStartTime";
inline constexpr char RemoveAdCount[] = "RemoveAdCount";
inline constexpr char AdInterstitialCount[] = "AdInterstitialCount";

// Rewarded video and rewards.
inline constexpr char AdVideoDailyCount[] = "ad_video_daily_count_{0}";  // By video scene.
inline constexpr char AdVideoTime[] = "ad_video_time_{0}";               // By video scene.
inline constexpr char RewardVideoTotalCountKey[] = "RewardVideoTotalCountKey";
inline constexpr char NoAdsTicketCountKey[] = "NoAdsTicketCountKey";

// Ad-benefit ladder.
inline constexpr char AdBenefitDailyClaimCountKey[] = "AdBenefitDailyClaimCountKey";
inline constexpr char AdBenefitDailyClaimDayKey[] = "AdBenefitDailyClaimDayKey";
inline constexpr char AdBenefitDailyVideoReadyIndexKey[] = "AdBenefitDailyVideoReadyIndexKey";
inline constexpr char AdBenefitWeeklyCycleIndexKey[] = "AdBenefitWeeklyCycleIndexKey";
inline constexpr char AdBenefitWeeklyVideoCountKey[] = "AdBenefitWeeklyVideoCountKey";
inline constexpr char AdBenefitWeeklyStartDateKey[] = "AdBenefitWeeklyStartDateKey";
// Cycle 12 with reward 3 gives a key ending in "_12_3", and cycle 1 with reward 23 one ending in
// "_1_23"; without the middle underscore both would end in "_123". A new cycle index leads to new
// entries, so earlier claims do not block it.
inline constexpr char AdBenefitWeeklyRewardClaimedKey[] =
    "AdBenefitWeeklyRewardClaimedKey_{0}_{1}";  // By cycle, reward id.

// Sign-in.
inline constexpr char SigninCountKey[] = "SigninCountKey";
inline constexpr char LastSigninDayOfYearKey[] = "LastSigninDayOfYearKey";
inline constexpr char TotalSigninRewardClaimedKey[] = "TotalSigninRewardClaimedKey_{0}";  // By reward id.

// Boosters.
inline constexpr char PropItemDataKey[] = "PropItemDataKey{0}";      // By booster.
inline constexpr char PropItemUnlockKey[] = "PropItemUnlockKey{0}";  // By booster.
inline constexpr char PropItemRewardKey[] = "PropItemRewardKey{0}";  // By booster.

// Tutorials and home.
inline constexpr char GuideCurStepSaveKey[] = "GuideCurStepSaveKey";
inline constexpr char GiftFirstItemGuideCompletedKey[] = "GiftFirstItemGuideCompletedKey";

// Levels.
inline constexpr char CurNomalLevelKey[] = "CurNomalLevelKey";
inline constexpr char CurSpecialLevelKey[] = "CurSpecialLevelKey";
// Pictures and videos are both looked up by picture id, but in separate entries: id 12 has
// "IsUnlockPictureKey12" and "IsUnlockVideoKey12".
inline constexpr char IsUnlockPictureKey[] = "IsUnlockPictureKey{0}";  // By picture id.
inline constexpr char IsUnlockVideoKey[] = "IsUnlockVideoKey{0}";      // By picture id.

// Gifts.
inline constexpr char GiftUnlockKey[] = "GiftUnlockKey_{0}";            // By gift id.
inline constexpr char GiftUnlockGradeKey[] = "GiftUnlockGradeKey_{0}";  // By gift id.
inline constexpr char GiftUnlockLevelKey[] = "GiftUnlockLevelKey_{0}";  // By gift id.
inline constexpr char GiftBaseValueKey[] = "GiftBaseValueKey{0}";       // By gift id.

// Girls and album.
inline constexpr char GirlsGradeFinishKey[] = "GirlsGradeFinishKey{0}_{1}_{2}";    // By girl, story, grade.
inline constexpr char GirlsGradePictureKey[] = "GirlsGradePictureKey{0}_{1}_{2}";  // By girl, story, grade.
inline constexpr char GirlsPictureListKey[] = "GirlsPictureListKey{0}";            // By girl.
// Has no placeholder, unlike its neighbours, so this is one value shared by all girls.
inline constexpr char GirlsLastPictureIDKey[] = "GirlsLastPictureIDKey";
inline constexpr char GirlsGrantedKey[] = "GirlsGrantedKey{0}";                            // By girl.
inline constexpr char GirlsStoryOpeningPlayedKey[] = "GirlsStoryOpeningPlayedKey{0}_{1}";  // By girl, story.

// Chained pack.
inline constexpr char LinkIDKey[] = "LinkIDKey";
inline constexpr char LinkStepKey[] = "LinkStepKey";
inline constexpr char LinkTimeKey[] = "LinkTimeKey";
inline constexpr char LinkWaitClaimKey[] = "LinkWaitClaimKey";

// Daily packs.
inline constexpr char IsToDayBuyPack1[] = "IsToDayBuyPack1";
inline constexpr char IsToDayBuyPack2[] = "IsToDayBuyPack2";
inline constexpr char IsToDayBuyPack3[] = "IsToDayBuyPack3";
inline constexpr char IsToDayBuyPack4[] = "IsToDayBuyPack4";
inline constexpr char GetDailyGiftTime[] = "GetDailyGiftTime";
inline constexpr char EnterDailyTime[] = "EnterDailyTime";

// Fail packs.
inline constexpr char FailPackEndTimeKey[] = "FailPackEndTimeKey";
inline constexpr char FailPackDialogTimeKey[] = "FailPackDialogTimeKey";
inline constexpr char FailPackDialogCountKey[] = "FailPackDialogCountKey";
inline constexpr char FailPackBuyTimeKey[] = "FailPackBuyTimeKey";
inline constexpr char FailPackCurrentTypeKey[] = "FailPackCurrentTypeKey";
inline constexpr char FailPackCurrentShopIdKey[] = "FailPackCurrentShopIdKey";
inline constexpr char FailPackPushDataKey[] = "FailPackPushDataKey";

// Three-day and five-day packs.
inline constexpr char ThreeDayPackUnlockTimeKey[] = "ThreeDayPackUnlockTimeKey";
inline constexpr char ThreeDayPackPurchaseTimeKey[] = "ThreeDayPackPurchaseTimeKey";
inline constexpr char FiveDayPackUnlockTimeKey[] = "FiveDayPackUnlockTimeKey";
inline constexpr char ThreeDayPackPurchasedKey[] = "ThreeDayPackPurchasedKey";
inline constexpr char ThreeDayPackClaimedMaskKey[] = "ThreeDayPackClaimedMaskKey";
inline constexpr char FiveDayPackPurchasedMaskKey[] = "FiveDayPackPurchasedMaskKey";
inline constexpr char FiveDayPackGrandRewardClaimedKey[] = "FiveDayPackGrandRewardClaimedKey";

// Limited-time packs and coupons.
inline constexpr char LimitPackListKey[] = "LimitPackListKey";
inline constexpr char CouponListKey[] = "CouponListKey";

// Monthly cards.
inline constexpr char MonthlyCardRemainingSeconds[] = "MonthlyCardRemainingSeconds";
inline constexpr char MonthlyCardLastClaimUnixSeconds[] = "MonthlyCardLastClaimUnixSeconds";
inline constexpr char MonthlyCardLastRefreshDate[] = "MonthlyCardLastRefreshDate";
inline constexpr char MonthlyCardLastClaimDate[] = "MonthlyCardLastClaimDate";
inline constexpr char MonthlyCardIsLifetime[] = "MonthlyCardIsLifetime";

// Picture download.
inline constexpr char LoadingViewPicKey[] = "LoadingViewPicKey";

}  // namespace keepsake::Constant::Setting
