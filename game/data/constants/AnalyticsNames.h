/*
 * Holds the strings and numbers that go into reports, in three groups: names of events and user
 * properties, names of the parameters sent with them, and codes for a few of those parameters. A
 * code has a meaning only beside its parameter. Several constants carry the same text or number,
 * while others differ in letter case alone, so pick a constant by its value as well as by its
 * name. The strings are char arrays: == between two of them compares addresses, so compare them as
 * string_view.
 */
#pragma once

// The names and codes that reports carry. Dashboards are built on them, so their spelling stays.
namespace keepsake::Constant {

/// Events and user properties. A "total_" property is added to, a "realtime_" one is set.
namespace AnalyticsID {
// The same text as PURCHASESUCCESS below, so the name in a report can't tell which constant sent
// it.
inline constexpr char SingularPurchaseSuccess[] = "purchase_success";
inline constexpr char SingularPurchaseMedium[] = "purchase_medium";
inline constexpr char SingularPurchaseHigh[] = "purchase_high";
inline constexpr char SingularTrackAction[] = "trackSingularEvent";
// Repeats AnalyticsParam::SHOPID, as SingularPurchaseNum repeats PURCHASE_NUM. A change to one of
// a pair would split the data between two names.
inline constexpr char SingularShopId[] = "shop_id";
inline constexpr char SingularAmount[] = "amount_num";
inline constexpr char SingularPurchaseNum[] = "purchase_num";
inline constexpr char REALTIME_MUSIC[] = "realtime_music";
inline constexpr char REALTIME_SOUND[] = "realtime_sound";
inline constexpr char GOLDGET[] = "gold_get";
// GOLDUSE and GEMUSE send "cost" where their names say use, so look for them in a report by the
// text.
inline constexpr char GOLDUSE[] = "gold_cost";
inline constexpr char GEMGET[] = "gem_get";
inline constexpr char GEMUSE[] = "gem_cost";
inline constexpr char TICKETGET[] = "ticket_get";
inline constexpr char TICKETCOST[] = "ticket_cost";
inline constexpr char BOXKEYGET[] = "boxkey_get";
inline constexpr char BOXKEYCOST[] = "boxkey_cost";
inline constexpr char GIFTGET[] = "gift_get";
inline constexpr char GIFTGRADEUP[] = "gift_gradeup";
inline constexpr char BANKGET[] = "bank_get";
inline constexpr char BANKCOST[] = "bank_cost";
inline constexpr char BANKSHOW[] = "bank_show";
inline constexpr char ADREWARDSHOW[] = "ad_reward_show";
// Sends "box", as PRIZETYPE does with "box_type", where the constants say prize.
inline constexpr char PRIZECLICK[] = "box_click";
inline constexpr char SIGNCLICK[] = "sign_click";
inline constexpr char SIGNSHOW[] = "sign_show";
inline constexpr char CODESUCCESS[] = "code_success";
inline constexpr char PURCHASECLICK[] = "purchase_click";
inline constexpr char PURCHASESUCCESS[] = "purchase_success";
inline constexpr char PURCHASEFAILED[] = "purchase_failed";
// Has a capital L, unlike "deeplink_id" and "attrdeeplink_id"; a name typed in the wrong case is a
// different string.
inline constexpr char GET_SINGULAR_DEEPLINK[] = "get_singular_deepLink";
inline constexpr char EVENT_SHOW[] = "event_show";
inline constexpr char SHABI_SHOW[] = "shabi_show";
inline constexpr char VIPSHOW[] = "vip_show";
inline constexpr char EVENT_GET[] = "event_get";
inline constexpr char GAMEUNLOCK[] = "game_unlock";
inline constexpr char DOWNLOADSTART[] = "download_start";
inline constexpr char DOWNLOADSTARTREAL[] = "download_start_real";
inline constexpr char DOWNLOADSUCCESS[] = "download_success";
inline constexpr char DOWNLOADFAIL[] = "download_fail";
inline constexpr char SAVECLICK[] = "save_click";
inline constexpr char SAVESUCCESS[] = "save_success";
inline constexpr char GAMESTART[] = "game_start";
inline constexpr char GAMEEND[] = "game_end";
inline constexpr char BOOSTERUSE[] = "booster_use";
inline constexpr char BOOSTERGET[] = "booster_get";
inline constexpr char NEWTHREESHOW[] = "newthree_show";
inline constexpr char NEWTHREECLICK[] = "newthree_click";
inline constexpr char BUYFIVESHOW[] = "buyfive_show";
inline constexpr char ADBUNDLESHOW[] = "adbundle_show";
inline constexpr char ADBUNDLECLICK[] = "adbundle_click";
inline constexpr char FIRST_START_TIME[] = "first_start_time";
inline constexpr char FIRST_PURCHASE_TIME[] = "first_purchase_time";
inline constexpr char TOTAL_GAME[] = "total_game";
inline constexpr char TOTAL_REWARDAD_COUNT[] = "total_rewardad_count";
// If gold goes from 50 to 60 and then to 40, this ends at 40, while TOTAL_GOLD_GET has grown by 10
// and TOTAL_GOLD_COST by 20.
inline constexpr char REALTIME_GOLD_NUM[] = "realtime_gold_num";
inline constexpr char REALTIME_GEM_NUM[] = "realtime_gem_num";
inline constexpr char TOTAL_PURCHASE[] = "total_purchase";
// The number is part of the property's name, so each of the four is a separate sum.
inline constexpr char TOTAL_BOOSTERUSE_1[] = "total_boosteruse_1";
inline constexpr char TOTAL_BOOSTERUSE_2[] = "total_boosteruse_2";
inline constexpr char TOTAL_BOOSTERUSE_3[] = "total_boosteruse_3";
inline constexpr char TOTAL_BOOSTERUSE_4[] = "total_boosteruse_4";
inline constexpr char DEEPLINK_ID[] = "deeplink_id";
inline constexpr char RESOURCE_REGION_ID[] = "resource_region_id";
inline constexpr char ATTRDEEPLINK_ID[] = "attrdeeplink_id";
inline constexpr char PIGBANK_GOLD[] = "pigbank_gold";
inline constexpr char INSTALL_CHANNEL[] = "install_channel";
inline constexpr char REALTIME_VALUE[] = "realtime_value";
// Also the text of AnalyticsParam::GIFTNUM, so "gift_num" can be a property or a parameter.
inline constexpr char GIFT_NUM[] = "gift_num";
inline constexpr char TOTAL_GOLD_COST[] = "total_gold_cost";
inline constexpr char TOTAL_GOLD_GET[] = "total_gold_get";
inline constexpr char TOTAL_GEM_COST[] = "total_gem_cost";
inline constexpr char TOTAL_GEM_GET[] = "total_gem_get";
// Spin and redeem tokens have separate totals in both directions. TOKEN_GET and TOKEN_COST below
// lack the "total_" prefix, so they are not running sums.
inline constexpr char TOTAL_SPINTOKEN_GET[] = "total_spintoken_get";
inline constexpr char TOTAL_REDEEMTOKEN_GET[] = "total_redeemtoken_get";
inline constexpr char TOTAL_SPINTOKEN_COST[] = "total_spintoken_cost";
inline constexpr char TOTAL_REDEEMTOKEN_COST[] = "total_redeemtoken_cost";
inline constexpr char TOKEN_GET[] = "token_get";
inline constexpr char TOKEN_COST[] = "token_cost";
}  // namespace AnalyticsID

namespace AnalyticsParam {
inline constexpr char DEEPLINKID[] = "DeeplinkId";
inline constexpr char LEVELTYPE[] = "LevelType";
// LEVELTYPE and LevelType hold one value, so either gives the same parameter.
inline constexpr char LevelType[] = "LevelType";
inline constexpr char RevId[] = "RevId";
// Not to be swapped with LevelId below: this one sends "level_id" and that one "LevelId", which
// are separate parameters.
inline constexpr char LEVELID[] = "level_id";
inline constexpr char GIFTVALUE[] = "gift_value";
inline constexpr char GIFTNUM[] = "gift_num";
inline constexpr char GOLDNUM[] = "gold_num";
inline constexpr char GEMNUM[] = "gem_num";
inline constexpr char SCENEID[] = "scene_id";
inline constexpr char ADSCENEID[] = "adscene_id";
inline constexpr char SHOPID[] = "shop_id";
inline constexpr char KEYID[] = "key_id";
inline constexpr char GIFTID[] = "gift_id";
inline constexpr char BANKFULL[] = "bank_full";
inline constexpr char BANKNOW[] = "bank_now";
// BANKGETGOLD and GETNUM send the same parameter, as BANKCOSTGOLD and COSTNUM do. One report must
// not carry both of a pair, or there would be two values for one name.
inline constexpr char BANKGETGOLD[] = "get_num";
inline constexpr char GETNUM[] = "get_num";
inline constexpr char BANKCOSTGOLD[] = "cost_num";
inline constexpr char COSTNUM[] = "cost_num";
inline constexpr char FAILREASON[] = "fail_reason";
inline constexpr char ORDERNUM[] = "order_num";
inline constexpr char PRIZETYPE[] = "box_type";
inline constexpr char REWARDID[] = "reward_id";
inline constexpr char SIGNTYPE[] = "sign_type";
inline constexpr char ECMP[] = "ecmp";
inline constexpr char REVENUE[] = "revenue";
inline constexpr char EVENT_ID[] = "event_id";
inline constexpr char EVENT_TIME[] = "event_time";
inline constexpr char EVENT_PRICE[] = "event_price";
inline constexpr char EVENT_TYPE[] = "event_type";
inline constexpr char EVENT_REWARD[] = "event_reward";
inline constexpr char PURCHASE_NUM[] = "purchase_num";
inline constexpr char COUPON_USE[] = "coupon_use";
inline constexpr char TICKET_NUM[] = "ticket_num";
inline constexpr char REDEEM_NUM[] = "redeem_num";
inline constexpr char ISREPLENISH[] = "isReplenish";
// From here to ImgType the text matches the constant's own name. Renaming a constant must still
// leave its text alone.
inline constexpr char ImgID[] = "ImgID";
inline constexpr char EnterType[] = "EnterType";
inline constexpr char LevelId[] = "LevelId";
inline constexpr char ConfigLevelID[] = "ConfigLevelID";
inline constexpr char ViewType[] = "ViewType";
inline constexpr char TimeUsed[] = "TimeUsed";
inline constexpr char ReviveType[] = "ReviveType";
inline constexpr char ReviveCount[] = "ReviveCount";
inline constexpr char TimeID[] = "TimeID";
inline constexpr char ImgType[] = "ImgType";
inline constexpr char GIRLID[] = "girl_id";
inline constexpr char CHAPTERID[] = "chapter_id";
inline constexpr char GIRLVALUE[] = "girl_value";
inline constexpr char DOWNLOADSIZE[] = "download_size";
inline constexpr char DOWNLOADTIME[] = "download_time";
inline constexpr char PICTUREID[] = "picture_id";
inline constexpr char SAVETYPE[] = "save_type";
inline constexpr char STAGEID[] = "stage_id";
inline constexpr char VALUEPK[] = "value_pk";
inline constexpr char STARTTYPE[] = "start_type";
inline constexpr char ENDTYPE[] = "end_type";
inline constexpr char BOOSTERID[] = "booster_id";
inline constexpr char GETTYPE[] = "get_type";
inline constexpr char POSID[] = "pos_id";
inline constexpr char LEFTTIME[] = "left_time";
inline constexpr char DAYID[] = "day_id";
inline constexpr char PROGRESSID[] = "progress_id";
inline constexpr char MODULEID[] = "module_id";
inline constexpr char GIFTGRADE[] = "gift_grade";
inline constexpr char VALUEUP[] = "value_up";
inline constexpr char VIPTYPE[] = "vip_type";
inline constexpr char VIPDAY[] = "vip_day";
inline constexpr char VIPLEVEL[] = "vip_level";
// Begins with a capital S, unlike the other parameters that end in "_id".
inline constexpr char STORYID[] = "Story_id";
}  // namespace AnalyticsParam

namespace AnalyticsParamValue {

// "save_type"
inline constexpr int SaveType_Pic = 1;
inline constexpr int SaveType_Video = 2;

// "value_pk"
inline constexpr int Valuepk_Greater = 1;
inline constexpr int Valuepk_Less = 2;

// "start_type"
inline constexpr int StartType_Main = 1;
inline constexpr int StartType_Pause = 2;
inline constexpr int StartType_Result = 3;
// The codes start again at 1: Free shares its code with Main, and Ad with Pause. A "start_type" of
// 2 can be read only by knowing which set the report uses.
inline constexpr int StartType_Free = 1;
inline constexpr int StartType_Ad = 2;

// "end_type"
inline constexpr int EndType_ValueNotEnough = 0;
// For the three unlocks the code is the picture's number; 0 and 4 to 6 are ends of other kinds.
inline constexpr int EndType_UnlockPic1 = 1;
inline constexpr int EndType_UnlockPic2 = 2;
inline constexpr int EndType_UnlockPic3 = 3;
inline constexpr int EndType_Fail = 4;
inline constexpr int EndType_Restart = 5;
inline constexpr int EndType_Quit = 6;

// "get_type": where a reward came from. Some sources share a code.
inline constexpr int GetType_Guide = 0;
inline constexpr int GetType_BronzePrize = 1;
inline constexpr int GetType_SilverPrize = 2;
inline constexpr int GetType_GoldPrize = 3;
inline constexpr int GetType_LevelReward = 4;
// Shares 4 with GetType_LevelReward, and the next three share 5. A sum by "get_type" alone
// therefore adds such sources together, and one switch can't have a case for two of them.
inline constexpr int GetType_ShopBuy = 4;
inline constexpr int GetType_LevelRewardDouble = 5;
inline constexpr int GetType_DiscountBuy = 5;
inline constexpr int GetType_GameBuy = 5;
// From 6 to 15 each code belongs to one source.
inline constexpr int GetType_Sign = 6;
inline constexpr int GetType_ReserveGoldAd = 7;
inline constexpr int GetType_Purchase = 8;
inline constexpr int GetType_LinkPack = 9;
inline constexpr int GetType_LimitPack = 10;
inline constexpr int GetType_LevelGift = 11;
inline constexpr int GetType_VipReward = 12;
inline constexpr int GetType_DailyShopExchange = 13;
inline constexpr int GetType_PrizeAccumulate = 14;
inline constexpr int GetType_NoAdsTicket = 15;
// Video, VipDailyReward and AD all send 16, so the code can't tell them apart afterwards.
inline constexpr int GetType_Video = 16;
inline constexpr int GetType_VipDailyReward = 16;
inline constexpr int GetType_AD = 16;
inline constexpr int GetType_ThreeDayPack = 17;
inline constexpr int GetType_FiveDayPack = 18;
inline constexpr int GetType_AdBenefitDaily = 19;
// The codes from 0 to 20 are all taken, so 21 is the first number free for a new source.
inline constexpr int GetType_AdBenefitWeekly = 20;
}  // namespace AnalyticsParamValue

}  // namespace keepsake::Constant
