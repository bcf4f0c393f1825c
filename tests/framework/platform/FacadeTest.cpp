/*
 * Checks the platform facade against a simulated phone: game requests go out through a recording
 * bridge, and the tests play the phone by passing answers back in as JSON. Most callbacks add a
 * short note to one shared list, so a single comparison shows who was called, how often and in
 * what order. The tests cover adverts, payments, logins, remote values, the background state,
 * banners and replies matched by name. Callbacks and locks outlive a single call, so the order of
 * the lines in a test matters.
 */
#include <gmock/gmock.h>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "framework/platform/services/CorvaneGPLeaderboardService.h"
#include "framework/platform/services/CorvaneGPSaveGameService.h"
#include "tests/framework/platform/TestPhone.h"

namespace keepsake {
namespace {

using namespace testing;
using enum AdsType;
using enum CallBackStatus;

class Facade : public Test, public TestPhone<> {
protected:
    /// Callbacks that note "name:status" or "name:pay id".
    PlatformComponentBase::AdCallback Ad(std::string name) {
        // The name is captured by value because the callback runs long after this function has
        // returned.
        return {&platform, [this, name](const CorvaneAdData& ad) { Note(name, static_cast<int>(ad.mStatus)); }};
    }
    /// Notes "name:none" for a blank answer.
    PlatformComponentBase::PayCallback Pay(std::string name) {
        return {&platform, [this, name](const CorvanePayData* paid) {
                    paid ? Note(name, paid->mPayId) : heard.push_back(name + ":none");
                }};
    }
    void Note(const std::string& name, int number) { heard.push_back(Format("{0}:{1}", name, number)); }
    void EndAd(AdsType type, CallBackStatus status) {
        platform.OnVideoAdReward(ToJson(CorvaneAdData(type, status, "p")));
    }
    // Doubled braces stand for single ones in the format text.
    void AnswerPay(int payId) { platform.PaymentReturnData(Format(R"({{"mPayId":{0}}})", payId)); }

    /// The banners shown and closed since last asked, as "+kind" and "-kind".
    std::string BannerMoves() {
        std::string moves;
        for (const std::string& call : bridge.TakeCalls()) {
            // Questions about readiness are not moves.
            if (call.starts_with("Check")) continue;
            // The parameters begin at the first space of a recorded call, and any call that is
            // neither "Check" nor "Show" counts as a closing.
            moves +=
                (call.starts_with("Show") ? "+" : "-") + FromJson<AdParam>(call.substr(call.find(' ')))->mCpPlaceId;
        }
        return moves;
    }

    std::vector<std::string> heard;
};

TEST_F(Facade, RunsOneFullScreenAdAtATime) {
    platform.ShowConfigAd(AT_RewardVideo, "p", Ad("first"));
    // Ten seconds in, the first advert has had no answer, so another full-screen one is refused
    // with status 2. A banner is not held up, which makes two bridge calls in all.
    Wait(10);
    platform.ShowAd(AT_Interstitial, "p", Ad("refused"));
    platform.ShowConfigAd(AT_Banner_Bottom, "banner");
    EXPECT_THAT(heard, ElementsAre("refused:2"));
    EXPECT_THAT(bridge.TakeCalls(), SizeIs(2));

    // 31 seconds after the first request a new one is let through, although the first was not
    // answered.
    Wait(21);
    platform.ShowConfigAd(AT_Reward_IntVideo, "p", Ad("forced"));
    // Of these four events the success alone is reported, once. None of them lifts the lock on the
    // next full-screen advert, not even the close.
    for (const auto status : {CALL_AD_SHOW, CALL_AD_CLICK, CALL_SUCCESS, CALL_CLOSE}) EndAd(AT_Reward_IntVideo, status);
    platform.ShowConfigAd(AT_RewardVideo, "p", Ad("still locked"));
    EXPECT_THAT(heard, ElementsAre("refused:2", "forced:1", "still locked:2"));
}

TEST_F(Facade, ARequestMadeInsideACallbackKeepsItsOwn) {
    // The stored callback must be put aside before it is called. If it were cleared afterwards,
    // the request made inside it would lose its own callback and the second answer would reach
    // nobody.
    platform.ShowConfigAd(AT_RewardVideo, "p",
                          {&platform, [&] { platform.ShowConfigAd(AT_RewardVideo, "p", Ad("ad")); }});
    EndAd(AT_RewardVideo, CALL_SUCCESS);
    EndAd(AT_RewardVideo, CALL_SKIPPED);

    // The same two rounds for a payment: the first answer runs the outer callback, the second the
    // inner one.
    platform.ToPay(1, {&platform, [&] { platform.ToPay(1, Pay("pay")); }});
    AnswerPay(1);
    AnswerPay(1);

    platform.Login({&platform, [&] { platform.Login({&platform, [&] { Note("login", 2); }}, 0); }}, 0);
    platform.LoginData("");
    platform.LoginData("");

    platform.AddCustomCallBack("x", {&platform, [&] {
                                         platform.AddCustomCallBack("x", {&platform, [&] { Note("x", 2); }});
                                     }});
    // The first message runs the outer callback and the second the inner one. The third finds
    // nobody waiting, since a named callback is used up by its first call.
    for (int i = 0; i < 3; ++i) platform.Receive("PlatformCallBack", R"({"callBackName":"x"})");
    EXPECT_THAT(heard, ElementsAre("ad:14", "pay:1", "login:2", "x:2"));
}

TEST_F(Facade, APayAnswerGoesToThePurchaseOnceAndThenToTheRestore) {
    struct Case {
        bool restore;
        std::vector<std::string> answers;
        std::vector<std::string> heard;
    };
    // An answer is a pay id, or a text as it stands. Once asked for, the restore waits for the rest of the run.
    for (const auto& [restore, answers, expected] : {
             // The purchase takes the first answer whatever id it names. With nobody left waiting,
             // later answers are dropped before they are parsed, so text that is no JSON does no
             // harm. The cases without a restore come first because a restore callback would carry
             // over into them.
             Case{false, {"2", "1", "not even read"}, {"pay:2"}},
             Case{false, {"", "1"}, {"pay:none"}},
             Case{true, {"2", "1", "3"}, {"pay:2", "restore:1", "restore:3"}},
             Case{true, {"null", "", "1"}, {"pay:none", "restore:none", "restore:1"}},
         }) {
        SCOPED_TRACE(testing::PrintToString(answers));
        heard.clear();
        platform.ToPay(1, Pay("older"));
        // A newer purchase replaces the older one, whose callback must stay silent.
        platform.ToPay(1, Pay("pay"));
        if (restore) platform.RestorePurchases(Pay("restore"));
        // An id given as text is refused while parsing, before the waiting callback is used up.
        EXPECT_THROW(platform.PaymentReturnData(R"({"mPayId":"2"})"), JsonError) << "and the purchase still waits";
        for (const std::string& answer : answers)
            platform.PaymentReturnData(TryParse<int>(answer) ? Format(R"({{"mPayId":{0}}})", answer) : answer);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Facade, ALoginGoesToTheCallbackThatWaitedFirst) {
    // Copied out of the callback, so the values can be checked after the answer has been handled.
    std::optional<CorvaneNetLoginData> login;
    platform.Login({&platform, [&](const CorvaneNetLoginData* data) { login = *data; }}, 1);
    // With logins the first to wait keeps its place, the opposite of purchases. This later
    // callback fails the test if it is called.
    platform.Login([] { ADD_FAILURE(); }, 1);
    platform.LoginData(R"({"openid":"me","mUid":"7"})");
    // The answer carries no state of its own; success is filled in.
    EXPECT_EQ(std::tuple(login.value().OpenId, login->PlayerId, login->mState), std::tuple("me", "7", CALL_SUCCESS));
    EXPECT_TRUE(platform.IsGPLogin());
    // An empty answer ends the logged-in state.
    platform.LoginData("");
    EXPECT_FALSE(platform.IsGPLogin());
}

TEST_F(Facade, RemoteValuesMergeByKeyAndReadAsEveryKindTheyFit) {
    // The null entry and the one without a key are skipped. "bare" has a key but no value and
    // reads as 0.
    platform.FireBaseRemoteConfigData(R"({"mValue":[{"mKey":"a","mValue":"1"},null,{"mValue":"keyless"},
        {"mKey":"big","mValue":"5000000000"},{"mKey":"flag","mValue":"TRUE"},{"mKey":"bare"}]})");
    // A second batch replaces "a" and keeps the other keys, which are read below.
    platform.FireBaseRemoteConfigData(R"({"mValue":[{"mKey":"a","mValue":"12"}]})");
    EXPECT_EQ(platform.GetConfigInt("a"), 12);
    EXPECT_EQ(platform.GetConfigLong("a"), 12);
    EXPECT_EQ(platform.GetConfigDouble("a"), 12);
    EXPECT_TRUE(platform.GetConfigBool("flag"));
    EXPECT_EQ(platform.GetConfigLong("big"), 5000000000);
    // Five billion does not fit in 32 bits, and this getter throws instead of cutting the number.
    EXPECT_THROW(platform.GetConfigOldLong("big"), ParseError);
    EXPECT_EQ(platform.GetConfigInt("bare") + platform.GetConfigOldLong("absent"), 0);
    EXPECT_FALSE(platform.GetCorvaneFBCData(""));
}

TEST_F(Facade, TheSimulatedBackgroundNeverLosesTheVolume) {
    SoundGroup& music = *sound.GetSoundGroup("Music");
    music.SetVolume(0.6f);
    // "1" silences the music and pauses the game. It comes twice because a second one must not
    // store the 0 as the volume to go back to. Empty text counts as a return, like "0".
    for (const auto& [state, volume] : {std::pair{"0", 0.6f}, {"1", 0}, {"1", 0}, {"", 0.6f}}) {
        platform.SimulateBackgroundAction(state);
        EXPECT_EQ(music.Volume(), volume);
        EXPECT_EQ(base.IsGamePaused(), volume == 0);
    }
    music.SetVolume(0.2f);
    // Nothing was sent to the background since the last return, so the old 0.6 must not overwrite
    // the new volume.
    platform.SimulateBackgroundAction("0");
    EXPECT_EQ(music.Volume(), 0.2f);
}

TEST_F(Facade, EachFormGetsItsBannerBack) {
    bool nativeIsReady = false;
    // Stands in for the phone's answers: the plain banner is ready from the start, the native one
    // once the flag is set.
    bridge.answer = [&](const std::string& call) { return nativeIsReady || Contains(call, "plain"); };
    BannerStack& banners = platform.Banners();
    banners.SetChangeBannerCpPlaceId("plain", "native");
    const std::string plainShown = ToJson(CorvaneAdData(AT_Banner_Bottom, CALL_AD_SHOW));

    // Each step pairs an action with the moves it causes. Form 1 asks for a native banner but gets
    // the plain one while the native is not ready. Form 3 wants none, so a late report that the
    // plain banner appeared closes it again. Closing form 3 brings the banner back, and closing
    // form 2, which was no longer on top, changes nothing. When form 2 closes for the last time
    // the native banner is ready, so form 1 finally gets the one it asked for.
    const std::vector<std::pair<std::function<void()>, std::string>> steps{
        {[&] { platform.AdStatusListen(plainShown); }, ""},
        {[&] { platform.AdStatusListen(ToJson(CorvaneAdData(AT_Banner_Bottom, CALL_CLOSE))); }, ""},
        {[&] { banners.CloseBottomBanner(1); }, ""},
        {[&] { banners.ShowBottomBanner(1, AT_NativeBanner); }, "+plain"},
        {[&] { banners.ShowBottomBanner(2, AT_Banner_Bottom); }, ""},
        {[&] { banners.NotShowBanner(3); }, "-plain"},
        {[&] { platform.AdStatusListen(plainShown); }, "-plain"},
        {[&] { banners.CloseBottomBanner(2); }, ""},
        {[&] { banners.CloseBottomBanner(3); }, "+plain"},
        {[&] { banners.CloseBottomBanner(2); }, ""},
        {[&] { banners.ShowBottomBanner(2, AT_Banner_Bottom); }, ""},
        {[&] { nativeIsReady = true; }, ""},
        {[&] { banners.CloseBottomBanner(2); }, "-plain+native"},
        {[&] { banners.CloseBottomBanner(1); }, "-native"},
    };
    // The steps build on one another, so they run in order on the same stack.
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(BannerMoves(), steps[i].second) << "step " << i;
    }
}

TEST_F(Facade, ANamedReplyReachesItsServiceOnceAsARecord) {
    // The phone side sends the request's own "callBackName" back among the members of its answer.
    const auto replyWith = [this](const std::string& members) {
        // Reads the oldest recorded call, so a request must have been made just before.
        const std::string request = bridge.TakeCalls().at(0);
        // Everything from "callBackName" to the end is reused, closing brace included, so the
        // joined text is a whole JSON object.
        const std::string reply = '{' + members + ',' + request.substr(request.find(R"("callBackName")"));
        // Sent twice to show that a repeated reply is not heard again.
        for (int time = 0; time < 2; ++time) platform.Receive("DoCustomCallBack", reply);
    };
    auto& boards = CorvaneGPLeaderboardService::Instance();
    boards.LoadTopScores(1, "", "", 5, false, {&platform, [this](const CorvaneLeaderboardScores& top) {
                                                   Note(top.scores.at(0).playerId, top.status);
                                               }});
    replyWith(R"("status":1,"scores":[{"playerId":"ada"}])");
    // The last reply has an empty icon, which must not wipe out the "new" stored before it.
    for (const char* icon : {"old", "new", ""}) {
        boards.GetLeaderboardPlayIcon("ada", {});
        replyWith(Format(R"("playerId":"ada","playerIcon":"{0}")", icon));
    }
    EXPECT_EQ(boards.GetCorvanePlayerIconData("ada")->playerIcon, "new");

    auto& saves = CorvaneGPSaveGameService::Instance();
    saves.WriteSnapshot("save",
                        {&platform, [this](const CorvaneSnapshotResult& r) { Note(r.snapshotData, r.status); }});
    replyWith(R"("status":2,"snapshotData":"save")");
    // This message answers no request by name and still reaches the save service.
    platform.Receive("OnGetSnapshot", R"({"saveName":"slot"})");
    EXPECT_EQ(saves.Snapshot().value().saveName, "slot");
    EXPECT_THAT(heard, ElementsAre("ada:1", "save:2"));
}

TEST_F(Facade, TwoNamedRequestsInOneTickEachGetTheirOwnReply) {
    // Both requests go out before any reply, so their callback names must differ even within one
    // tick. With equal names one callback would replace the other.
    for (const std::string player : {"ada", "bo"})
        platform.GetLeaderboardPlayIcon(player, {&platform, [this, player](std::string_view reply) {
                                                     // The number is 1 if the reply names this callback's
                                                     // own player and 0 if it belongs to the other.
                                                     Note(player,
                                                          Contains(reply, Format(R"("playerId":"{0}")", player)));
                                                 }});
    // Each request is returned as its own reply, since it already holds both the callback name and
    // the player id.
    for (const std::string& request : bridge.TakeCalls())
        platform.Receive("DoCustomCallBack", request.substr(request.find('{')));
    EXPECT_THAT(heard, ElementsAre("ada:1", "bo:1"));
}

}  // namespace
}  // namespace keepsake
