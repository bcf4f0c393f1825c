/*
 * Sends the platform component the messages a phone would send, by entry name and JSON text, and
 * checks what the game stores, opens, logs and calls in Java as a result. Most tests share the
 * Phone fixture, which owns a started game and helpers to send a message, read the calls and watch
 * a video. Calls and problems are taken out of their records when read, so the order of the checks
 * matters. The last two tests build their own game, one to send messages before it has started and
 * one to set the time zone.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "game/data/Constant.h"
#include "game/data/enums/UIFormId.h"
#include "game/data/events/ShellEvents.h"
#include "game/platform/AdComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/store/coupons/CouponComponent.h"
#include "tests/game/TestGame.h"
#include "tests/runtime/EventRecorder.h"
#include "tests/support/TestZone.h"

namespace keepsake {
namespace {

using namespace testing;
using enum AdsType;

// It is an Object as well as a test because the callbacks given to the game name it as their
// owner.
class Phone : public Test, public Object {
protected:
    Phone() {
        // Lets the start finish and throws its calls away, so that Sent() reports what the test
        // itself caused.
        game.Wait(1);
        game.TakeCalls();
    }
    void Send(std::string entry, std::string text) {
        game.Send(std::move(entry), std::move(text));
        // The steps give the game time to act on the message, including opening or closing a form,
        // before the caller checks.
        game.Step(3);
    }
    /// The last argument of each call of that method since last asked.
    std::vector<std::string> Sent(std::string_view method) {
        std::vector<std::string> texts;
        // TakeCalls() empties the whole record, so calls of other methods are dropped too. Two
        // methods called by the same message cannot both be read with two calls of Sent().
        for (const JavaCall& call : game.TakeCalls())
            if (call.method == method) texts.push_back(StandInSdk::Describe(call.args.back()));
        return texts;
    }
    bool Watch(AdVideoScene scene) {
        // Reads the count at the moment of payment, which shows whether the video was counted
        // before its reward was paid. The result of Watch() tells only that the video was shown.
        const auto pay = [this, scene] { countsWhenPaid.push_back(GameEntry::Ad->GetVideoCountDaily(scene)); };
        const bool shown = GameEntry::Ad->ShowRewardVideo(scene, "p", {this, pay});
        game.Wait(1);
        return shown;
    }

    // The extra channel is written with a capital here and sent as "acme" below, so the match has
    // to ignore case.
    TestGame game{{.overrides = {"PlatformComponent.extraChannel=Acme"}}};
    std::vector<int> countsWhenPaid;
};

TEST_F(Phone, LinksAndAttributionsChooseThePictureSet) {
    EventRecorder<DeepLinkChangeEventArgs> changes;
    Send("DeepLinkData", R"({"mDeeplink":"keepsake://open?x=1&c=3"})");
    EXPECT_THAT(Sent("onUserProperty"), IsSupersetOf({R"({"get_singular_deepLink":"1"})", R"({"deeplink_id":"1"})"}));
    Send("DeepLinkData", R"({"mDeeplink":"keepsake://c=4"})");
    Send("DeepLinkData", R"({"mIsDeferred":true})");
    EXPECT_THAT(Sent("onEventCount"), ElementsAre(R"({"SHUSHUIOSTEST":"keepsake://c=4","ShuShu":"true"})",
                                                  R"({"SHUSHUIOSTEST":"","ShuShu":"true"})"));
    // Of the three values the first one, 5, is used, and the rest of the link costs one logged
    // problem.
    Send("DeepLinkData", R"({"mDeeplink":"k://?c=5&c=x&c=6"})");
    EXPECT_THAT(game.TakeProblems(), SizeIs(1));
    EXPECT_THAT(changes.heard, ElementsAre(FieldsAre(3), FieldsAre(5)));

    for (const auto& [network, index] :
         {std::pair{"my FACEBOOK ads", 2}, {"acme", 2}, {"GoogleAdwordsforVideo", 0}, {"Organic", 0}}) {
        *Constant::DeepLinkIndex = 0;
        Send("OnAttributionData", Format(R"({{"mNetwork":"{0}"}})", network));
        EXPECT_EQ(*Constant::DeepLinkIndex, index) << network;
        EXPECT_THAT(Sent("onUserProperty"), Contains(Format(R"({{"install_channel":"{0}"}})", network)));
    }
}

TEST_F(Phone, TheLastRemoteSwitchDecidesTheLockScreen) {
    const std::string on = R"({"config_type":"1"})", off = R"({"config_type":"174"})";
    // With both switches in one message the later one wins: on then off leaves the screen open to
    // play, off then on locks it.
    for (const auto& [items, locked] :
         {std::pair{on, true}, {off, false}, {on + ',' + off, false}, {off + ',' + on, true}}) {
        Send("ShuShuRemoteConfig", '[' + items + ']');
        EXPECT_EQ(game.Settings().GetBool("ZBKey"), locked) << items;
        EXPECT_EQ(game.IsOpen(UIFormId::ZBView), locked) << items;
    }
    // The loop ended locked. The screen is gone afterwards, so the switch before the null took
    // effect and the one after it did not.
    Send("ShuShuRemoteConfig", '[' + off + ",null," + on + ']');
    EXPECT_THAT(game.TakeProblems(), SizeIs(1));
    EXPECT_FALSE(game.IsOpen(UIFormId::ZBView));
}

TEST_F(Phone, AProductKeepsItsFirstPrice) {
    // A list of type 2 must not fill the prices read below. If it did, "other list" would be the
    // first price of product 900 and would stay.
    Send("PaymentDataList", R"({"mType":2,"mValue":[{"mPayId":900,"mPrice":"other list"}]})");
    Send("PaymentDataList", R"({"mType":1,"mValue":[null,{"mPayId":900,"mPrice":"1"},{"mPayId":900,"mPrice":"2"}]})");
    EXPECT_EQ(GameEntry::Platform->GetPayData(900)->mPrice, "1");
    EXPECT_FALSE(GameEntry::Platform->GetPayData(901));
}

TEST_F(Phone, InterstitialsRestForAMinute) {
    std::vector<CallBackStatus> ends;
    for (int i = 0; i < 3; ++i) {
        GameEntry::Platform->ShowAd(AT_Interstitial, "p",
                                    {this, [&](const CorvaneAdData& ad) { ends.push_back(ad.mStatus); }});
        // The requests fall at about 0, 31 and 62 seconds. The second is refused but still gets
        // its answer, and it does not start the rest anew, or the third would be refused too.
        game.Wait(31);
    }
    using enum CallBackStatus;
    EXPECT_THAT(ends, ElementsAre(CALL_SUCCESS, CALL_FALIED, CALL_SUCCESS));
}

TEST_F(Phone, EveryEntryPointSurvivesNonsenseAndChangesNothing) {
    const std::vector<std::string> nonsense{
        "",
        "null",
        "{}",
        "[null]",
        "{",
        "1e999",
        R"({"mType":"x","mValue":1,"openid":1,"callBackName":1,"mDeeplink":1,"mNetwork":1,"msg_type":1})",
        R"({"mType":99999999999999999999})",
        R"({"mType":1})"};
    // For each of the texts above, whether it is an error.
    const std::pair<std::string, std::string> entries[]{{"AdStatusListen", "...EEEEE."},
                                                        {"OnVideoAdReward", "EE.EEEEE."},
                                                        {"PaymentDataList", "EE.EEEEEE"},
                                                        {"PaymentReturnData", "...EEEEE."},
                                                        {"RecheckReturnData", "...EEEEE."},
                                                        {"LoginData", ".E.EEEEE."},
                                                        {"FireBaseRemoteConfigData", "...EEEEE."},
                                                        {"DoCustomCallBack", "EEEEEEEEE"},
                                                        {"PlatformCallBack", "EEEEEEEEE"},
                                                        {"DeepLinkData", "...EEEE.."},
                                                        {"AttributionData", "...EEEE.."},
                                                        {"OnAttributionData", "...EEEE.."},
                                                        {"ShuShuRemoteConfig", "EEEEEEEEE"},
                                                        {"ShuShuPush", "EE.EEEE.."},
                                                        {"SimulateBackgroundAction", "........."},
                                                        {"RefreshSubscribeData", "........."},
                                                        {"CatchException", "........."},
                                                        {"BuylyCatchException", "........."},
                                                        {"OnGetSnapshot", "EE.EEE..."},
                                                        {"OnGetMultipleSnapshots", "EE.EEE..."},
                                                        {"NoSuchEntry", "EEEEEEEEE"}};
    GameEntry::Platform->RestorePurchases({});  // Or pay answers would not even be parsed.
    // Taken before the first message, so that the comparison at the end covers the whole table.
    const std::string settings = game.Settings().Serialize();
    const auto forms = game.Forms();
    for (const auto& [entry, expected] : entries) {
        std::string errors;
        for (const std::string& text : nonsense) {
            game.Send(entry, text);
            // A step after each text makes its errors appear before the next one is sent, so they
            // are counted against the right text.
            game.Step();
            int count = 0;
            for (const LogCapture::Line& line : game.TakeLog()) {
                EXPECT_NE(line.type, LogType::Exception) << entry << ' ' << text << ": " << line.text;
                count += line.type == LogType::Error;
            }
            // No expected string holds a plus, so logging an error twice for one text fails the
            // test just as a missing error does.
            errors += count == 0 ? '.' : count == 1 ? 'E' : '+';
        }
        EXPECT_EQ(errors, expected) << entry;
    }
    EXPECT_EQ(game.Settings().Serialize(), settings);
    EXPECT_EQ(game.Forms(), forms);
    // The loop takes log lines but not calls, so the calls of the whole table are still there to
    // be searched.
    EXPECT_THAT(Sent("logException"), Not(IsEmpty())) << "errors reach the crash report";
}

TEST_F(Phone, ARefusedMessageIsNamedWithoutWhatItHeld) {
    // The texts break at different depths: an unclosed string, a bare word, and two that are valid
    // JSON but hold a word where a number is needed.
    for (const auto& [entry, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"PaymentReturnData", R"({"mPayId":1,"mOrderId":"GPA.secret)"},
             {"RecheckReturnData", R"({"mPayId":1,"mOrderId":secret})"},
             {"DeepLinkData", R"({"mDeeplink":"k://?c=secret"})"},
             {"ShuShuRemoteConfig", R"([{"config_type":"secret"}])"}}) {
        GameEntry::Platform->RestorePurchases({});
        game.Send(entry, text);
        game.Step();
        // The single problem must name the entry, so it can be traced, and must not quote the
        // text, which may hold an order id.
        EXPECT_THAT(game.TakeProblems(), ElementsAre(AllOf(HasSubstr(entry + " dropped a message that does not parse"),
                                                           Not(HasSubstr("secret")))));
    }
}

TEST_F(Phone, AScenesVideosAreCappedForTheDay) {
    constexpr auto Scene = AdVideoScene::GameFailDoubleGold;
    // Counts one video without showing it. Four more reach the cap of 5 and the next is refused,
    // while the total stays at 4 because this call does not add to it.
    GameEntry::Ad->AddAdVideoDailyCount(Scene);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Watch(Scene));
    EXPECT_FALSE(Watch(Scene));
    EXPECT_THAT(countsWhenPaid, ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(GameEntry::Ad->GetRewardVideoTotalCount(), 4);

    game.Restart(Driver::Ending::Quit, 24 * 3600);
    // The old count still reads 5 on the next day. It starts over when a video is next watched, so
    // the count alone does not tell whether the cap is reached.
    EXPECT_EQ(GameEntry::Ad->GetVideoCountDaily(Scene), 5);
    EXPECT_TRUE(Watch(Scene));
    EXPECT_EQ(countsWhenPaid.back(), 1);

    // One video is counted by now, so a limit of 1 would be reached if the stored time were today.
    // The largest 64-bit number must pass for another day and not upset the date arithmetic.
    game.Settings().SetString("ad_video_time_20", "9223372036854775807");
    EXPECT_FALSE(GameEntry::Ad->IsVideoCountOverLimit(Scene, 1));
}

TEST_F(Phone, OnlyAWatchedRewardedVideoPays) {
    // In this mode the test itself supplies the result of the video, which lets it send ones that
    // must not pay.
    game.SetSdk(SdkMode::Manual);
    for (const char* outcome : {R"("mType":3,"mStatus":1)", R"("mType":12,"mStatus":1)", R"("mType":4,"mStatus":14)"}) {
        Watch(AdVideoScene::PrizeDraw);
        Send("OnVideoAdReward", Format(R"({{"mPlaceId":"p",{0}}})", outcome));
    }
    EXPECT_THAT(Sent("ShowConfigAd"), SizeIs(3)) << "every kind of result frees the lock";
    EXPECT_THAT(countsWhenPaid, IsEmpty());
    EXPECT_EQ(GameEntry::Ad->GetRewardVideoTotalCount(), 0);
}

TEST_F(Phone, EventsCarryTheirOwnKeysAndThenThePlayersState) {
    DurezAnalytics& analytics = *GameEntry::Analytics;
    analytics.OnShuShuGemCostEvent("gem_cost", 9, 2);
    analytics.OnShuShuGoldGetEvent("gold_get", 1, 50, 27, "e");
    analytics.OnShuShuPurchaseEvent("purchase_click", 3, 1, 2, "0", 1);
    analytics.OnShuShuAdRewardShowEvent("ad_reward_show", 10, nullptr);
    analytics.OnShuShuTokenCostEvent(1, 5);

    // Gold and gems are put in as their present numbers, and the gifts may be any digits. Reading
    // them after the events is fine because reporting a cost does not change the balance.
    const std::string common =
        Format(R"("level_id":1,"gift_value":[0-9]+,"gift_num":[0-9]+,"gold_num":{0},"gem_num":{1})",
               GameEntry::Currency->Get(CurrencyType::Gold), GameEntry::Currency->Get(CurrencyType::Gem));
    // MatchesRegex compares the whole text, so the order of the keys and the quotes around a
    // number count: scene_id is "9" in one event and 1 in the next.
    const auto event = [](const std::string& members) { return MatchesRegex("\\{" + members + R"(,"TrackType":7\})"); };
    EXPECT_THAT(
        Sent("onTrack"),
        ElementsAre(event(R"("scene_id":"9","cost_num":2)"),
                    event(R"("scene_id":1,"shop_id":27,"get_num":50,"event_id":"e",)" + common),
                    event(R"("shop_id":"3","scene_id":"1","purchase_num":"2","event_id":"0","coupon_use":1,)" + common),
                    event(R"("adscene_id":10,"ecmp":"0","revenue":0.0,)" + common),
                    event(R"("girl_id":1,"cost_num":5,)" + common + R"(,"ticket_num":0,"redeem_num":0)")));
}

TEST(EarlyMessages, WaitForTheGameAndKeepTheirOrder) {
    // A pushed coupon joins those already stored, rather than being saved alone over them.
    const std::string stored = R"([{"task_id":"","event_id":"kept","limit_time":"48","sale":"3","endTime":2000000000,)"
                               R"("isShowed":true,"isUse":false}])";
    TestGame game({.settings = {{"CouponListKey", stored}}, .start = false});
    for (const auto& [entry, text] : std::initializer_list<std::pair<std::string, std::string>>{
             {"DeepLinkData", R"({"mDeeplink":"k://open?c=3"})"},
             {"OnAttributionData", R"({"mNetwork":"Corvane Ads"})"},
             {"ShuShuRemoteConfig", R"([{"config_type":"1"}])"},
             {"ShuShuRemoteConfig", R"([{"config_type":"174"}])"},
             {"FireBaseRemoteConfigData", R"({"mValue":[{"mKey":"a","mValue":"7"}]})"},
             {"ShuShuPush", R"({"task_id":"t","msg_type":"2","content":"{\"sale\":\"2\",\"limit_time\":\"1\"}"})"}})
        game.Send(entry, text);
    game.AwaitStart();

    // The link asks for 3 and the attribution after it for 2, so 2 shows that they were handled in
    // the order sent. The two lock switches show the same by ending unlocked.
    EXPECT_EQ(*Constant::DeepLinkIndex, 2);
    EXPECT_FALSE(game.Settings().GetBool("ZBKey"));
    EXPECT_FALSE(game.IsOpen(UIFormId::ZBView));
    EXPECT_EQ(GameEntry::Platform->GetConfigInt("a"), 7);
    EXPECT_TRUE(GameEntry::Platform->IsFireBaseRemoteConfigInit());
    ASSERT_TRUE(GameEntry::Coupon->CurCoupon());
    // The pushed coupon has a sale of 2 and the stored one 3. The stored one stays current, and
    // both must be in the saved list.
    EXPECT_EQ(GameEntry::Coupon->CurCoupon()->Sale(), 3);
    EXPECT_THAT(game.Settings().GetString("CouponListKey"),
                AllOf(HasSubstr(R"("event_id":"kept")"), HasSubstr(R"("task_id":"t")")));
}

TEST(RewardedVideoDay, IsTheLocalOneAndIsStoredAsUtc) {
    const TestZone zone("Asia/Tokyo");
    // 14:50 UTC is 23:50 in Tokyo. Fifteen minutes later it is 00:05 on the next local day but
    // still the 10th in UTC, so a count kept by UTC days would wrongly stay at its limit.
    TestGame game({.now = DateTime(2025, 3, 10, 14, 50)});
    GameEntry::Ad->AddAdVideoDailyCount(AdVideoScene::ShopFreeGold);
    const auto stored = DateTime::FromUnixMilliseconds(game.Settings().GetLong("ad_video_time_1"));
    EXPECT_EQ(stored.ToString("dd HH:mm"), "10 14:50");
    EXPECT_TRUE(GameEntry::Ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 1));
    game.Restart(Driver::Ending::Quit, 15 * 60);
    EXPECT_FALSE(GameEntry::Ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 1));
}

}  // namespace
}  // namespace keepsake
