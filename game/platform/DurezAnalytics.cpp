/*
 * Turns moments in the game into named analytics events, each a short list of keys and values. The
 * event methods build that list and choose a way out: Send as it stands, SendWithCommon to add the
 * player's level, gifts and balances, SendWithTokens to add two more balances, or SendDownload,
 * which may drop the event. The shared values are read at the moment of sending, so a caller that
 * reports a change of balance before making it sends the old figure. Two methods leave this path:
 * one goes straight to the platform, the other hands purchases to the Singular object.
 */
#include "game/platform/DurezAnalytics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/enums/EconomyEnums.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/level/ExpComponent.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/store/shop/ShopComponent.h"

namespace keepsake {

namespace {

namespace Key = Constant::AnalyticsParam;

// Without an experience component the level is reported as 0, so the event can still go out.
int PlayerLevel() {
    return GameEntry::Exp ? GameEntry::Exp->CurLevel() : 0;
}

// Unlike the experience and gift components, the currency one isn't tested for null, so it has to
// exist before an event with balances is sent.
int Balance(CurrencyType currency) {
    return GameEntry::Currency->Get(currency);
}

// Adds five values to the event's own. Without a gift component both gift values go out as 0, so
// the keys are present either way. A key added here reaches each event sent through SendWithCommon
// or SendWithTokens.
void AddCommon(CorvaneAnalyticsData& param) {
    param.SetValue(Key::LEVELID, PlayerLevel());
    const Ref<GiftComponent>& gifts = GameEntry::Gift;
    param.SetValue(Key::GIFTVALUE, gifts ? gifts->GetMoneyPowerValue() : 0);
    // The cast makes the count an int, like the 0 in the other branch.
    param.SetValue(Key::GIFTNUM, gifts ? static_cast<int>(gifts->GetUnlockGifts().size()) : 0);
    param.SetValue(Key::GOLDNUM, Balance(CurrencyType::Gold));
    param.SetValue(Key::GEMNUM, Balance(CurrencyType::Gem));
}

// Special levels are reported as 2 and the others as 1, so 0 isn't a valid type in the data.
int LevelType(bool isSpecial) {
    return isSpecial ? 2 : 1;
}

}  // namespace

// The parameters come by value, so the shared ones are added to this method's own copy, which is
// then moved on to Send.
void DurezAnalytics::SendWithCommon(Text name, CorvaneAnalyticsData param) {
    AddCommon(param);
    Send(name, std::move(param));
}

// Calls AddCommon itself, because the two extra balances have to be in the list before Send. The
// Raffle balance goes out as TICKET_NUM and the Voucher balance as REDEEM_NUM.
void DurezAnalytics::SendWithTokens(Text name, CorvaneAnalyticsData param) {
    AddCommon(param);
    param.SetValue(Key::TICKET_NUM, Balance(CurrencyType::Raffle));
    param.SetValue(Key::REDEEM_NUM, Balance(CurrencyType::Voucher));
    Send(name, std::move(param));
}

// Drops the event without a trace while the level component reports its auto level model. Only the
// three OnShuShuDownLoad events come this way; the OnDownload ones use SendWithCommon and aren't
// held back.
void DurezAnalytics::SendDownload(Text name, CorvaneAnalyticsData param) {
    if (GameEntry::Level->IsAutoLevelModel()) return;
    Send(name, std::move(param));
}

// girlValue is the caller's figure, while the level, gifts and balances beside it are read during
// this call.
void DurezAnalytics::OnGameUnlockEvent(Text name, int girlId, int storyId, int chapterId, int girlValue) {
    SendWithCommon(
        name,
        {{Key::GIRLID, girlId}, {Key::STORYID, storyId}, {Key::CHAPTERID, chapterId}, {Key::GIRLVALUE, girlValue}});
}

void DurezAnalytics::OnGameStartEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int valuePk,
                                      int startType) {
    SendWithCommon(name, {{Key::GIRLID, girlId},
                          {Key::STORYID, storyId},
                          {Key::CHAPTERID, chapterId},
                          {Key::STAGEID, stageId},
                          {Key::VALUEPK, valuePk},
                          {Key::STARTTYPE, startType}});
}

// Repeats the six values of OnGameStartEvent and adds endType, so a start and its end can be
// matched on the same keys. A key changed in one needs the same change in the other.
void DurezAnalytics::OnGameEndEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int valuePk,
                                    int startType, int endType) {
    SendWithCommon(name, {{Key::GIRLID, girlId},
                          {Key::STORYID, storyId},
                          {Key::CHAPTERID, chapterId},
                          {Key::STAGEID, stageId},
                          {Key::VALUEPK, valuePk},
                          {Key::STARTTYPE, startType},
                          {Key::ENDTYPE, endType}});
}

// Goes out without the shared values, so the player's own level and balances aren't in it. levelId
// and configLevelId have separate keys and are both sent, even when equal.
void DurezAnalytics::OnShuShuGameStartEvent(Text name, bool isSpecial, int pictureId, int enterType, int levelId,
                                            int configLevelId) {
    Send(name, {{Key::LevelType, LevelType(isSpecial)},
                {Key::ImgID, pictureId},
                {Key::EnterType, enterType},
                {Key::LevelId, levelId},
                {Key::ConfigLevelID, configLevelId}});
}

// Carries the five values of the start event plus viewType and the time used. gameTime isn't
// converted, so its unit is whatever the caller counts in.
void DurezAnalytics::OnShuShuGameOverEvent(Text name, bool isSpecial, int pictureId, int enterType, int levelId,
                                           int configLevelId, int viewType, int gameTime) {
    Send(name, {{Key::LevelType, LevelType(isSpecial)},
                {Key::ImgID, pictureId},
                {Key::EnterType, enterType},
                {Key::LevelId, levelId},
                {Key::ConfigLevelID, configLevelId},
                {Key::ViewType, viewType},
                {Key::TimeUsed, gameTime}});
}

// Here the revive values come before the level ids in the parameter list, unlike the start and
// game over events. The numbers are all int, so swapped arguments compile and show up only as
// wrong data.
void DurezAnalytics::OnShuShuGameReviveEvent(Text name, bool isSpecial, int pictureId, int enterType, int reviveType,
                                             int reviveCount, int levelId, int configLevelId) {
    Send(name, {{Key::LevelType, LevelType(isSpecial)},
                {Key::ImgID, pictureId},
                {Key::ReviveType, reviveType},
                {Key::ReviveCount, reviveCount},
                {Key::EnterType, enterType},
                {Key::LevelId, levelId},
                {Key::ConfigLevelID, configLevelId}});
}

// Only getType says how the booster was gained; the ids of girl, story, chapter and stage are sent
// just by the use event.
void DurezAnalytics::OnBoosterGetEvent(Text name, int boosterId, int getNum, int getType) {
    SendWithCommon(name, {{Key::BOOSTERID, boosterId}, {Key::GETNUM, getNum}, {Key::GETTYPE, getType}});
}

void DurezAnalytics::OnBoosterUseEvent(Text name, int girlId, int storyId, int chapterId, int stageId, int boosterId) {
    SendWithCommon(name, {{Key::GIRLID, girlId},
                          {Key::STORYID, storyId},
                          {Key::CHAPTERID, chapterId},
                          {Key::STAGEID, stageId},
                          {Key::BOOSTERID, boosterId}});
}

// valueUp is accepted but left out of the event. It still holds its place in the parameter list,
// so shopId and eventId come after it.
void DurezAnalytics::OnShuShuGetGiftEvent(Text name, int giftId, int getType, int /*valueUp*/, int shopId,
                                          Text eventId) {
    SendWithCommon(name,
                   {{Key::GIFTID, giftId}, {Key::GETTYPE, getType}, {Key::SHOPID, shopId}, {Key::EVENT_ID, eventId}});
}

// valueUp is the caller's own figure for the gain. The gift total that AddCommon puts beside it is
// read separately, during this call.
void DurezAnalytics::OnUpgradeGiftEvent(Text name, int giftId, Text giftGrade, int costNum, int valueUp) {
    SendWithCommon(
        name, {{Key::GIFTID, giftId}, {Key::GIFTGRADE, giftGrade}, {Key::COSTNUM, costNum}, {Key::VALUEUP, valueUp}});
}

// The picture id goes out as text and the story id as a number, just as in the success and fail
// events below. The three have to keep the same form if the records of one download are to be
// matched.
void DurezAnalytics::OnShuShuDownLoadStartEvent(Text name, int pictureId, int storyId) {
    SendDownload(name, {{Key::ImgID, ToString(pictureId)}, {Key::STORYID, storyId}});
}

void DurezAnalytics::OnShuShuDownLoadSuccessEvent(Text name, int pictureId, int storyId) {
    SendDownload(name, {{Key::ImgID, ToString(pictureId)}, {Key::STORYID, storyId}});
}

void DurezAnalytics::OnShuShuDownLoadFailEvent(Text name, int pictureId, int storyId, Text message) {
    SendDownload(name, {{Key::ImgID, ToString(pictureId)}, {Key::STORYID, storyId}, {Key::FAILREASON, message}});
}

// This event doesn't pass through SendDownload, so the auto level model doesn't stop it. size is
// sent as given, with no unit.
void DurezAnalytics::OnDownloadStartEvent(Text name, int girlId, int storyId, int chapterId, int size) {
    SendWithCommon(
        name, {{Key::GIRLID, girlId}, {Key::STORYID, storyId}, {Key::CHAPTERID, chapterId}, {Key::DOWNLOADSIZE, size}});
}

void DurezAnalytics::OnDownloadSuccessEvent(Text name, int girlId, int storyId, int chapterId, int size) {
    SendWithCommon(
        name, {{Key::GIRLID, girlId}, {Key::STORYID, storyId}, {Key::CHAPTERID, chapterId}, {Key::DOWNLOADSIZE, size}});
}

// The extra int at the end selects this overload. The shorter one leaves DOWNLOADTIME out
// altogether instead of sending 0, so a missing time can't be mistaken for an instant download.
void DurezAnalytics::OnDownloadSuccessEvent(Text name, int girlId, int storyId, int chapterId, int size, int time) {
    SendWithCommon(name, {{Key::GIRLID, girlId},
                          {Key::STORYID, storyId},
                          {Key::CHAPTERID, chapterId},
                          {Key::DOWNLOADSIZE, size},
                          {Key::DOWNLOADTIME, time}});
}

// Takes a reason where the longer success event takes a time, so a failed download is sent without
// a duration.
void DurezAnalytics::OnDownloadFailEvent(Text name, int girlId, int storyId, int chapterId, int size, Text failReason) {
    SendWithCommon(name, {{Key::GIRLID, girlId},
                          {Key::STORYID, storyId},
                          {Key::CHAPTERID, chapterId},
                          {Key::DOWNLOADSIZE, size},
                          {Key::FAILREASON, failReason}});
}

// The picture id is a number under PICTUREID here, and the shared values are added. The OnShuShu
// picture events below send it as text under ImgID, without the shared values.
void DurezAnalytics::OnSaveClickEvent(Text name, int pictureId, int saveType) {
    SendWithCommon(name, {{Key::PICTUREID, pictureId}, {Key::SAVETYPE, saveType}});
}

// The keys are those of the click event, so only the event name tells an attempt from a finished
// save.
void DurezAnalytics::OnSaveSuccessEvent(Text name, int pictureId, int saveType) {
    SendWithCommon(name, {{Key::PICTUREID, pictureId}, {Key::SAVETYPE, saveType}});
}

void DurezAnalytics::OnShuShuGetPictureEvent(Text name, int pictureId) {
    Send(name, {{Key::ImgID, ToString(pictureId)}});
}

void DurezAnalytics::OnShuShuSavePictureEvent(Text name, int pictureId) {
    Send(name, {{Key::ImgID, ToString(pictureId)}});
}

// The shorter overload leaves ImgType out instead of sending a default, so the same event name can
// arrive with one key or with two.
void DurezAnalytics::OnShuShuSavePictureEvent(Text name, int pictureId, int imgType) {
    Send(name, {{Key::ImgID, ToString(pictureId)}, {Key::ImgType, imgType}});
}

// GETNUM is the change and GOLDNUM, from AddCommon, the balance. If 50 gold is credited before the
// call and the player then has 120, the event carries GETNUM 50 and GOLDNUM 120.
void DurezAnalytics::OnShuShuGoldGetEvent(Text name, int sceneId, int goldNum, int shopId, Text eventId) {
    SendWithCommon(name,
                   {{Key::SCENEID, sceneId}, {Key::SHOPID, shopId}, {Key::GETNUM, goldNum}, {Key::EVENT_ID, eventId}});
}

// The amount uses the same GETNUM key as the gold event, so the event name has to tell which
// currency was gained.
void DurezAnalytics::OnShuShuGemGetEvent(Text name, int sceneId, int gemNum, int shopId, Text eventId) {
    SendWithCommon(name,
                   {{Key::SCENEID, sceneId}, {Key::SHOPID, shopId}, {Key::GETNUM, gemNum}, {Key::EVENT_ID, eventId}});
}

void DurezAnalytics::OnShuShuGoldCostEvent(Text name, int sceneId, int goldNum) {
    SendWithCommon(name, {{Key::SCENEID, sceneId}, {Key::COSTNUM, goldNum}});
}

// Unlike the gold cost event, this one sends the scene id as text and leaves out the shared
// values, so the gem balance after the purchase isn't in it.
void DurezAnalytics::OnShuShuGemCostEvent(Text name, int sceneId, int gemNum) {
    Send(name, {{Key::SCENEID, ToString(sceneId)}, {Key::COSTNUM, gemNum}});
}

// Gives the amount gained but no ticket balance, since only SendWithTokens adds that.
void DurezAnalytics::OnShuShuTicketGetEvent(Text name, int sceneId, int shopId, Text eventId, int getNum) {
    SendWithCommon(name,
                   {{Key::SCENEID, sceneId}, {Key::SHOPID, shopId}, {Key::EVENT_ID, eventId}, {Key::GETNUM, getNum}});
}

void DurezAnalytics::OnShuShuTicketCostEvent(Text name, int sceneId, int costNum) {
    SendWithCommon(name, {{Key::SCENEID, sceneId}, {Key::COSTNUM, costNum}});
}

// keyId tells which key was gained. The cost event below has no such value and reports only the
// scene and the amount.
void DurezAnalytics::OnShuShuBoxKeyGetEvent(Text name, int sceneId, int keyId, int shopId, Text eventId, int getNum) {
    SendWithCommon(name, {{Key::SCENEID, sceneId},
                          {Key::KEYID, keyId},
                          {Key::SHOPID, shopId},
                          {Key::EVENT_ID, eventId},
                          {Key::GETNUM, getNum}});
}

void DurezAnalytics::OnShuShuBoxKeyCostEvent(Text name, int sceneId, int costNum) {
    SendWithCommon(name, {{Key::SCENEID, sceneId}, {Key::COSTNUM, costNum}});
}

// bankNow is sent as passed, so the caller decides whether it is the content before or after
// goldNum is added.
void DurezAnalytics::OnShuShuBankGetEvent(Text name, int bankFull, int bankNow, int goldNum) {
    SendWithCommon(name, {{Key::BANKFULL, bankFull}, {Key::BANKNOW, bankNow}, {Key::GETNUM, goldNum}});
}

void DurezAnalytics::OnShuShuBankCostEvent(Text name, int bankFull, int bankNow, int goldNum) {
    SendWithCommon(name, {{Key::BANKFULL, bankFull}, {Key::BANKNOW, bankNow}, {Key::COSTNUM, goldNum}});
}

void DurezAnalytics::OnShuShuBankShowEvent(Text name, int bankFull, int bankNow) {
    SendWithCommon(name, {{Key::BANKFULL, bankFull}, {Key::BANKNOW, bankNow}});
}

// Shop, source and number go out as text here but as numbers in the success and fail events, while
// couponUse is an int in all three. A query that joins them has to convert.
void DurezAnalytics::OnShuShuPurchaseEvent(Text name, int shopId, int source, int purchaseNum, Text eventId,
                                           int couponUse) {
    SendWithCommon(name, {{Key::SHOPID, ToString(shopId)},
                          {Key::SCENEID, ToString(source)},
                          {Key::PURCHASE_NUM, ToString(purchaseNum)},
                          {Key::EVENT_ID, eventId},
                          {Key::COUPON_USE, couponUse}});
}

// Has two values that the fail event lacks: the order id, as text under ORDERNUM, and isReplenish.
void DurezAnalytics::OnShuShuPurchaseSuccessEvent(Text name, int shopId, int source, Text orderId, int purchaseNum,
                                                  Text eventId, int couponUse, int isReplenish) {
    SendWithCommon(name, {{Key::SHOPID, shopId},
                          {Key::SCENEID, source},
                          {Key::ORDERNUM, orderId},
                          {Key::PURCHASE_NUM, purchaseNum},
                          {Key::EVENT_ID, eventId},
                          {Key::COUPON_USE, couponUse},
                          {Key::ISREPLENISH, isReplenish}});
}

// The error goes under FAILREASON, the key that failed downloads use too, so it has a meaning only
// together with the event name.
void DurezAnalytics::OnShuShuPurchaseFailEvent(Text name, int shopId, int source, Text error, int purchaseNum,
                                               Text eventId, int couponUse) {
    SendWithCommon(name, {{Key::SHOPID, shopId},
                          {Key::SCENEID, source},
                          {Key::FAILREASON, error},
                          {Key::PURCHASE_NUM, purchaseNum},
                          {Key::EVENT_ID, eventId},
                          {Key::COUPON_USE, couponUse}});
}

// Sent without the shared values, and so is OnShuShuPushEventGet, which repeats these four keys
// and adds the reward.
void DurezAnalytics::OnShuShuEventShowEvent(Text name, Text eventId, int eventTime, double eventPrice, int eventType) {
    Send(name, {{Key::EVENT_ID, eventId},
                {Key::EVENT_TIME, eventTime},
                {Key::EVENT_PRICE, eventPrice},
                {Key::EVENT_TYPE, eventType}});
}

void DurezAnalytics::OnShuShuPrizeClickEvent(Text name, int boxType, int rewardId) {
    SendWithCommon(name, {{Key::PRIZETYPE, boxType}, {Key::REWARDID, rewardId}});
}

void DurezAnalytics::OnShuShuSignClickEvent(Text name, int signType, int rewardId) {
    SendWithCommon(name, {{Key::SIGNTYPE, signType}, {Key::REWARDID, rewardId}});
}

void DurezAnalytics::OnShuShuSignShowEvent(Text name, int rewardId) {
    SendWithCommon(name, {{Key::REWARDID, rewardId}});
}

void DurezAnalytics::OnShuShuSigninEvent(Text name, int enterType, int timeId) {
    SendWithCommon(name, {{Key::EnterType, enterType}, {Key::TimeID, timeId}});
}

void DurezAnalytics::OnNewThreeShowEvent(Text name, int posId, int leftTime) {
    SendWithCommon(name, {{Key::POSID, posId}, {Key::LEFTTIME, leftTime}});
}

void DurezAnalytics::OnNewThreeClickEvent(Text name, int dayId, int rewardId) {
    SendWithCommon(name, {{Key::DAYID, dayId}, {Key::REWARDID, rewardId}});
}

void DurezAnalytics::OnBuyFiveShowEvent(Text name, int posId, int leftTime, int progressId) {
    SendWithCommon(name, {{Key::POSID, posId}, {Key::LEFTTIME, leftTime}, {Key::PROGRESSID, progressId}});
}

void DurezAnalytics::OnAdBundleShowEvent(Text name, int moduleId, int leftTime) {
    SendWithCommon(name, {{Key::MODULEID, moduleId}, {Key::LEFTTIME, leftTime}});
}

void DurezAnalytics::OnAdBundleClickEvent(Text name, int moduleId, int getType, int rewardId) {
    SendWithCommon(name, {{Key::MODULEID, moduleId}, {Key::GETTYPE, getType}, {Key::REWARDID, rewardId}});
}

void DurezAnalytics::OnVipShowEvent(Text name, int vipType, int vipDay, int vipLevel) {
    SendWithCommon(name, {{Key::VIPTYPE, vipType}, {Key::VIPDAY, vipDay}, {Key::VIPLEVEL, vipLevel}});
}

// The name differs from OnShuShuAdRewardShowEvent by one capital letter, and the two are separate
// methods. This one sends only the scene, as text under RevId, without ad figures or shared
// values.
void DurezAnalytics::OnShuShuADRewardShowEvent(Text name, int sceneId) {
    Send(name, {{Key::RevId, ToString(sceneId)}});
}

// The empty list still makes a useful event, because the five shared values are added to it.
void DurezAnalytics::OnShuShuGMCodeEvent(Text name) {
    SendWithCommon(name, {});
}

// Builds its own list of level, gold and gems and uses plain Send, since SendWithCommon would add
// the two gift values as well.
void DurezAnalytics::OnShuShuSBShowEvent(Text name) {
    Send(name, {{Key::LEVELID, PlayerLevel()},
                {Key::GOLDNUM, Balance(CurrencyType::Gold)},
                {Key::GEMNUM, Balance(CurrencyType::Gem)}});
}

// Lets callers pass an ad record that may be missing. With null, the text overload sends "0" and
// no revenue, so the event still goes out with the same three keys.
void DurezAnalytics::OnShuShuAdRewardShowEvent(Text name, int adSceneId, const CorvaneAdData* ad) {
    if (ad)
        OnShuShuAdRewardShowEvent(name, adSceneId, *ad);
    else
        OnShuShuAdRewardShowEvent(name, adSceneId, "0");
}

void DurezAnalytics::OnShuShuAdRewardShowEvent(Text name, int adSceneId, const CorvaneAdData& ad) {
    SendWithCommon(name, {{Key::ADSCENEID, adSceneId}, {Key::ECMP, ad.ecpm}, {Key::REVENUE, ad.mRevenue}});
}

// For a caller that has an ecpm but no ad record. The revenue is then fixed at 0.0, written as a
// double to keep it a fractional type.
void DurezAnalytics::OnShuShuAdRewardShowEvent(Text name, int adSceneId, Text ecpm) {
    SendWithCommon(name, {{Key::ADSCENEID, adSceneId}, {Key::ECMP, ecpm}, {Key::REVENUE, 0.0}});
}

// The event name is fixed here, so callers pass only the values. SendWithTokens puts the Raffle
// and Voucher balances beside the amount gained.
void DurezAnalytics::OnShuShuTokenGetEvent(int girlId, int getNum, int sceneId) {
    SendWithTokens(Constant::AnalyticsID::TOKEN_GET,
                   {{Key::GIRLID, girlId}, {Key::GETNUM, getNum}, {Key::SCENEID, sceneId}});
}

// Has no scene id, unlike the gain event, so the data doesn't show where the tokens were spent.
void DurezAnalytics::OnShuShuTokenCostEvent(int girlId, int costNum) {
    SendWithTokens(Constant::AnalyticsID::TOKEN_COST, {{Key::GIRLID, girlId}, {Key::COSTNUM, costNum}});
}

void DurezAnalytics::OnShuShuPushEventGet(Text eventId, int eventTime, double eventPrice, int eventType,
                                          Text eventReward) {
    Send(Constant::AnalyticsID::EVENT_GET, {{Key::EVENT_ID, eventId},
                                            {Key::EVENT_TIME, eventTime},
                                            {Key::EVENT_PRICE, eventPrice},
                                            {Key::EVENT_TYPE, eventType},
                                            {Key::EVENT_REWARD, eventReward}});
}

// Goes straight to the platform, past Send and the helpers above, with the text as its only value.
void DurezAnalytics::OnShuShuTestEvent(Text text) {
    GameEntry::Platform->SendEvent("SHUSHUTEST", {{"SHUSHUIOSTEST", std::string(text)}}, true);
}

// The price comes from the shop configuration, in US dollars, and not from the caller. Without an
// order id or a configured price the purchase is logged as a warning and not passed on, so it
// can't be recorded with a price of 0.
void DurezAnalytics::OnSingularPurchaseSuccess(int shopId, Text orderId, int purchaseNum) {
    const std::optional<double> price = GameEntry::Shop->TryGetShopConfigPriceUsd(shopId);
    // The test also guards the other branch, where the optional is read and must hold a value.
    if (orderId.empty() || !price)
        Log::Warning(Format("Singular purchase skipped: missing order or config price, shopId={0}", shopId));
    else
        _singular.AddPurchase(shopId, orderId, purchaseNum, *price);
}

}  // namespace keepsake
