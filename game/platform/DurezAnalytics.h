/*
 * Declares the builders for the game's analytics events, a few direct user property setters, and
 * the queue that reports purchases for attribution. Ordinary events go through the `Send` helpers
 * to the base class's `Track`, while user properties call the base's own setters. Attribution
 * takes a separate path through `_singular`, which keeps each purchase event in the settings until
 * the phone side accepts it. `PlatformComponent` uses the same object to report links and install
 * channels.
 */
#pragma once

#include <memory>

#include "framework/platform/analytics/CorvaneAnalyticsBase.h"
#include "game/platform/SingularQueue.h"

namespace keepsake {

// A forward declaration is enough for the pointer and the reference below. Code that builds or
// reads such a record needs its full definition.
struct CorvaneAdData;

/// The one place where the game's analytics events are built. A builder takes the event's name, which is one of
/// `Constant::AnalyticsID`, and sends its values under fixed keys in a fixed order. Most add the common parameters: the
/// player's level, gifts, gold and gems.
class DurezAnalytics final : public CorvaneAnalyticsBase {
public:
    // The caller owns the result. Keep a single instance: each one has its own `_singular`, and
    // two queues would store their pending events under the same settings key, the later write
    // replacing the earlier.
    static std::unique_ptr<DurezAnalytics> Create() { return std::make_unique<DurezAnalytics>(); }

    // Progress and matches.

    void OnGameUnlockEvent(Text name, int girlId, int storyId, int chapterId, int girlValue);
    void OnGameStartEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int valuePk, int startType);
    // Takes the start event's arguments in the same order, with `endType` added last. All but the
    // name are ints, so the compiler does not notice two that are swapped.
    void OnGameEndEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int valuePk, int startType,
                        int endType);
    void OnShuShuGameStartEvent(Text name, bool isSpecial, int pictureId, int enterType, int levelId,
                                int configLevelId);
    void OnShuShuGameOverEvent(Text name, bool isSpecial, int pictureId, int enterType, int levelId, int configLevelId,
                               int viewType, int gameTime);
    // The two revive values come before `levelId` here, while the game over event puts its extra
    // values after `configLevelId`.
    void OnShuShuGameReviveEvent(Text name, bool isSpecial, int pictureId, int enterType, int reviveType,
                                 int reviveCount, int levelId, int configLevelId);
    void OnBoosterGetEvent(Text name, int boosterId, int getNum, int getType);
    void OnBoosterUseEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int boosterId);
    void OnShuShuGetGiftEvent(Text name, int giftId, int getType, int valueUp, int shopId, Text eventId);
    void OnUpgradeGiftEvent(Text name, int giftId, Text giftGrade, int costNum, int valueUp);

    // Pictures. The first three send nothing while the automatic player balances levels.

    void OnShuShuDownLoadStartEvent(Text name, int pictureId, int storyId);
    void OnShuShuDownLoadSuccessEvent(Text name, int pictureId, int storyId);
    void OnShuShuDownLoadFailEvent(Text name, int pictureId, int storyId, Text message);
    void OnDownloadStartEvent(Text name, int girlId, int storyId, int chapterId, int size);
    void OnDownloadSuccessEvent(Text name, int girlId, int storyId, int chapterId, int size);
    // The argument count picks this overload. The same last place holds a text, the reason, in the
    // fail event.
    void OnDownloadSuccessEvent(Text name, int girlId, int storyId, int chapterId, int size, int time);
    void OnDownloadFailEvent(Text name, int girlId, int storyId, int chapterId, int size, Text failReason);
    void OnSaveClickEvent(Text name, int pictureId, int saveType);
    void OnSaveSuccessEvent(Text name, int pictureId, int saveType);
    void OnShuShuGetPictureEvent(Text name, int pictureId);
    void OnShuShuSavePictureEvent(Text name, int pictureId);
    void OnShuShuSavePictureEvent(Text name, int pictureId, int imgType);

    // Currencies.

    void OnShuShuGoldGetEvent(Text name, int sceneId, int goldNum, int shopId, Text eventId);
    void OnShuShuGemGetEvent(Text name, int sceneId, int gemNum, int shopId, Text eventId);
    void OnShuShuGoldCostEvent(Text name, int sceneId, int goldNum);
    void OnShuShuGemCostEvent(Text name, int sceneId, int gemNum);
    // The amount comes last here, but straight after the scene for gold and gems. For 100 pieces
    // from scene 3 and shop 7, gold takes 3, 100, 7, event id, and tickets take 3, 7, event id,
    // 100.
    void OnShuShuTicketGetEvent(Text name, int sceneId, int shopId, Text eventId, int getNum);
    void OnShuShuTicketCostEvent(Text name, int sceneId, int costNum);
    // `keyId` sits between the scene and the shop, and the amount is last. The cost event takes no
    // key id.
    void OnShuShuBoxKeyGetEvent(Text name, int sceneId, int keyId, int shopId, Text eventId, int getNum);
    void OnShuShuBoxKeyCostEvent(Text name, int sceneId, int costNum);
    // `bankFull` comes before `bankNow` in all three bank events, and the show event leaves out
    // the gold.
    void OnShuShuBankGetEvent(Text name, int bankFull, int bankNow, int goldNum);
    void OnShuShuBankCostEvent(Text name, int bankFull, int bankNow, int goldNum);
    void OnShuShuBankShowEvent(Text name, int bankFull, int bankNow);

    // Purchases.

    void OnShuShuPurchaseEvent(Text name, int shopId, int source, int purchaseNum, Text eventId, int couponUse);
    // The order id stands where the fail event has its error text, between `source` and
    // `purchaseNum`. The two calls otherwise match up to `couponUse`, after which only this one
    // takes `isReplenish`.
    void OnShuShuPurchaseSuccessEvent(Text name, int shopId, int source, Text orderId, int purchaseNum, Text eventId,
                                      int couponUse, int isReplenish);
    void OnShuShuPurchaseFailEvent(Text name, int shopId, int source, Text error, int purchaseNum, Text eventId,
                                   int couponUse);

    // Offers and rewards.

    void OnShuShuEventShowEvent(Text name, Text eventId, int eventTime, double eventPrice, int eventType);
    void OnShuShuPrizeClickEvent(Text name, int boxType, int rewardId);
    void OnShuShuSignClickEvent(Text name, int signType, int rewardId);
    void OnShuShuSignShowEvent(Text name, int rewardId);
    void OnShuShuSigninEvent(Text name, int enterType, int timeId);
    void OnNewThreeShowEvent(Text name, int posId, int leftTime);
    void OnNewThreeClickEvent(Text name, int dayId, int rewardId);
    void OnBuyFiveShowEvent(Text name, int posId, int leftTime, int progressId);
    void OnAdBundleShowEvent(Text name, int moduleId, int leftTime);
    void OnAdBundleClickEvent(Text name, int moduleId, int getType, int rewardId);
    void OnVipShowEvent(Text name, int vipType, int vipDay, int vipLevel);
    void OnShuShuADRewardShowEvent(Text name, int sceneId);
    void OnShuShuGMCodeEvent(Text name);
    void OnShuShuSBShowEvent(Text name);
    /// `ad` is null when a ticket was spent in place of the video.
    void OnShuShuAdRewardShowEvent(Text name, int adSceneId, const CorvaneAdData* ad);
    // For a caller that has a record at hand. The type of the third argument alone picks between
    // the overloads: a pointer, a record or a text.
    void OnShuShuAdRewardShowEvent(Text name, int adSceneId, const CorvaneAdData& ad);
    void OnShuShuAdRewardShowEvent(Text name, int adSceneId, Text ecpm);

    // Events that have one name only.

    void OnShuShuTokenGetEvent(int girlId, int getNum, int sceneId);
    void OnShuShuTokenCostEvent(int girlId, int costNum);
    void OnShuShuPushEventGet(Text eventId, int eventTime, double eventPrice, int eventType, Text eventReward);
    // `PlatformComponent::DeepLinkData` sends the whole link through this, and an empty text when
    // the record has no link.
    void OnShuShuTestEvent(Text text);

    // User properties, sent at once.

    void OnShuShuUserSetOnce(Text property, Text value) { UserSetOnceData(property, value, true); }
    // The number is sent as decimal text, so 5 arrives as "5". `OnShuShuUserAddDic` passes its
    // value on as a number instead.
    void OnShuShuUserSet(Text property, int value) { UserSetData(property, std::to_string(value), true); }
    void OnShuShuUserAddDic(Text property, int64_t value) { UserAdd(property, value, true); }

    // Attribution; see `SingularQueue`.

    /// A purchase with no order id, or with no price in the shop table, is skipped with a warning.
    void OnSingularPurchaseSuccess(int shopId, Text orderId, int purchaseNum);
    // Tries again what an earlier refusal or an earlier run left pending. A new purchase does not
    // need this call, as adding one to the queue already flushes it.
    void FlushSingularEvents() { _singular.Flush(); }

private:
    // `param` is taken by value and moved on, so a builder can hand over its list without a copy.
    // Every event sent through here has the same track type.
    void Send(Text name, CorvaneAnalyticsData param) { Track(name, std::move(param), TrackType::FB_SS_DT); }
    void SendWithCommon(Text name, CorvaneAnalyticsData param);
    void SendWithTokens(Text name, CorvaneAnalyticsData param);
    void SendDownload(Text name, CorvaneAnalyticsData param);

    // Held by value, so the copy in memory ends with this object. What is still pending comes back
    // from the settings the first time the next queue is used.
    SingularQueue _singular;
};

}  // namespace keepsake
