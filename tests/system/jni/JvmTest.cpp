// The Android backend against a real virtual machine, whose classes have the exact signatures of the phone's SDK.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "desktop/sdk/StandInSdk.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/device/jni/JniBridge.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/analytics/CorvaneAnalyticsData.h"
#include "framework/platform/backends/CorvaneJniComponent.h"
#include "framework/platform/backends/JavaConverter.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {
namespace {

using namespace testing;
using enum AdsType;

// Ends with a dot, so that cutting its length off "com.example.keepsake.GameSdk" leaves "GameSdk",
// the form used in the expected calls.
constexpr std::string_view Package = "com.example.keepsake.";
constexpr char MainClass[] = "com.example.keepsake.GameSdk";
constexpr char BaseClass[] = "com.example.keepsake.BaseSdk";

/// A process can start only one machine.
JNIEnv& Jvm() {
    // The static runs this once, and later tests reuse the machine with whatever its classes still
    // hold. A JNIEnv belongs to the thread that made it, so all callers must be on that thread.
    static JNIEnv* const env = [] {
        // The options below point into these strings, so they must live until the machine is
        // created. The checking option makes the machine verify JNI use, and -Xrs makes it leave
        // more of the signals to the process.
        std::string words[] = {
            "-Djava.class.path=" +
                (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tests/classes").string(),
            "-Xcheck:jni", "-Xrs", "-Xmx64m"};
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        // The final JNI_FALSE makes an unknown option an error instead of skipping it.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        void* made = nullptr;
        if (JNI_CreateJavaVM(&machine, &made, &arguments) != JNI_OK) throw JavaError("The JVM did not start.");
        return static_cast<JNIEnv*>(made);
    }();
    return *env;
}

struct Phone : TestFramework {
    Phone() {
        config.CustomDic["CustomJniClassName"].StrValue = MainClass;
        config.CustomDic["CustomJniBaseClassName"].StrValue = BaseClass;
    }
};

// Runs a request, then compares all calls made since the last row with the expected text. <ticks>
// becomes the current time, which matches only because the clock does not move between the request
// and the check. Two requests in one row need parentheses around them, or the macro would take
// their comma as its own.
#define ROW(request, calls)                                                                               \
    {                                                                                                     \
        request;                                                                                          \
        EXPECT_EQ(takeCalls(), ReplaceAll(calls, "<ticks>", ToString(Clock::Now().Ticks()))) << #request; \
    }

void CheckEveryCall(PlatformComponentBase& facade, const std::function<std::string()>& takeCalls) {
    // For the methods that are called on the backend directly. It needs a current bridge, which
    // the caller must have set up.
    CorvaneJniComponent backend(*JavaBridge::Current(), MainClass, BaseClass);
    CorvaneAnalyticsData bag{{"n", 1}};
    // Compared as text, so the order of the members counts as well as their values.
    const std::string ad = R"({"mCpPlaceId":"p","mType":2,"mPosX":0,"mPosY":0,"mValue":0,"mHeight":0,"mWidth":0,)"
                           R"("mGameCount":0,"mRoundCount":0,"mStage":0})";
    // The three helpers spell out the shared Java entry points: `custom` for calls without an
    // answer, `asked` for those that return a string, and `named` for those answered later through
    // a callback name. The name is the action and the time, as in "SubmitScore_<ticks>", and it is
    // the last member.
    const auto custom = [](const std::string& arguments) { return "BaseSdk.customMethod(" + arguments + ");"; };
    const auto asked = [](const std::string& arguments) { return "BaseSdk.customMethodByString(" + arguments + ");"; };
    const auto named = [&](const std::string& action, const std::string& members) {
        return custom(action + ", {" + members + R"(,"callBackName":")" + action + R"(_<ticks>"})");
    };
    // Every value is sent as a string, and the end of a key, such as _int or _boolean, carries its
    // type.
    const std::string board = R"("type_int":"1","timeSpan":"day","collection":"all")";
    const std::string range = board + R"(,"maxResults_int":"25","forceReload_boolean":"True")";

    // Two requests and one expected call: the second is answered without asking Java again. The
    // next two rows check the same for InitSdk, where the second argument is dropped, and for
    // GetVersionCode.
    ROW((facade.IsDebug(), facade.IsDebug()), "BaseSdk.IsDebug();");
    ROW((facade.InitSdk(1), facade.InitSdk(2)), "GameSdk.initSdk(1);");
    ROW((facade.GetVersionCode(), facade.GetVersionCode()), "GameSdk.getVersionCode();");
    ROW(facade.HideLogo(), "GameSdk.hideLogo();");
    // A request for 100 is expected to reach Java as 300.
    ROW(facade.Vibrate(100), "GameSdk.vibrate(300);");
    ROW(facade.IsIphoneX(), "BaseSdk.isIphoneX();");
    ROW(facade.GetChannel(), "BaseSdk.getChannel();");
    ROW(facade.Login({}, 3), "GameSdk.onLogin(3);");
    ROW(facade.IsVisitor(), "GameSdk.isVisitor();");
    ROW(facade.OnLoginOut(), "GameSdk.OnLoginOut();");
    ROW(facade.ToShare("a", "b", "c"), "GameSdk.toShare(a, b, c);");
    ROW(facade.Rate(5), "GameSdk.rate(5);");
    ROW(facade.DownloadApp("https://example.com"), "GameSdk.downloadApp(https://example.com);");
    // The payment type travels as a number, 3 here; the overload without a type sends 0.
    ROW(facade.ToPay(14, CorvanePayType::NotConsumable, {}), "BaseSdk.toPay(14, 3);");
    ROW(facade.ToPay(14, {}), "BaseSdk.toPay(14, 0);");

    ROW(facade.CheckAd(AT_RewardVideo, "p"), "BaseSdk.checkAd(4, p);");
    // The callback stays on this side: Java receives only the type, the place and the two numbers.
    ROW(facade.ShowAd(AT_Native, "p", {}, 6, 7), "BaseSdk.showAd(5, p, 6, 7);");
    ROW(facade.CloseAd(AT_Native), "BaseSdk.closeAd(5);");
    ROW(facade.CheckConfigAd(AT_Banner_Bottom, "p"), "BaseSdk.CheckConfigAd(" + ad + ");");
    ROW(facade.CloseConfigAd(AT_Banner_Bottom, "p"), "BaseSdk.CloseConfigAd(" + ad + ");");
    // The last four numbers are x, y, width and height, while the text lists height before width.
    ROW(facade.ShowConfigAd(AT_RewardVideo, "p", {}, 1, 2, 3, 4),
        R"(BaseSdk.ShowConfigAd({"mCpPlaceId":"p","mType":4,"mPosX":1,"mPosY":2,"mValue":0,"mHeight":4,"mWidth":3,)"
        R"("mGameCount":0,"mRoundCount":0,"mStage":0});)");

    // An empty bag is sent as an empty string, not as "{}". With the flag set, the next row
    // expects a ShuShu member.
    ROW(facade.SendEvent("e", {}, false), "BaseSdk.onEventCount(e, );");
    ROW(facade.SendEvent("e", {}, true), R"(BaseSdk.onEventCount(e, {"ShuShu":"true"});)");
    ROW(facade.TrackCorvaneTimer("e", &bag), R"(BaseSdk.onTrackCorvaneTimer(e, {"n":1});)");
    // The track type is added to the members of the bag. In the next row there is no bag, so the
    // type is not sent either.
    ROW(facade.Track("e", &bag, TrackType::DT), R"(BaseSdk.onTrack(e, {"n":1,"TrackType":3});)");
    ROW(facade.Track("e", nullptr, TrackType::DT), "BaseSdk.onTrack(e, );");
    ROW(facade.OnEventUserProperty("a", "b"), "BaseSdk.onEventUserProperty(a, b);");
    ROW(facade.OnUserProperty("a", "b"), "BaseSdk.onUserProperty(a, b);");
    ROW(facade.OnProcessAction("s", "a", "b", "c", 1.5f), "BaseSdk.OnProcessAction(s, a, b, c, 1.5);");
    ROW(facade.OnResourceAction(2, "g", 0.25f, "t", "i"), "BaseSdk.OnResourceAction(2, g, 0.25, t, i);");
    // One request makes two calls, and their order is checked: first the trace as a log line, then
    // the exception itself.
    ROW(facade.RecordCustomException("Name", "why", "trace"),
        custom("LogNormal, trace") + "BaseSdk.logException(java.lang.Exception(Name:why));");

    // The gift lies outside the 16-bit range, where JNI's modified UTF-8 differs from ordinary
    // UTF-8, so a plain copy of the bytes would not arrive as this text.
    ROW(facade.CopyToClipboard("é🎁"), custom("copyTextToClipboard, é🎁"));
    ROW(facade.ExitGame(), custom("ExitGame, "));
    // Booleans are spelled "true" here but "False" in the next row. Each spelling is part of the
    // text that Java receives.
    ROW(facade.SetAdBlockingStatus(true), custom("AdBlocking, true"));
    ROW(facade.ShowSplashStatus(false), custom("ShowSplashStatus, False"));
    ROW((facade.LogPerfStart("a"), facade.LogPerfStop("b")), custom("LogPerfStart, a") + custom("LogPerfStop, b"));
    ROW(facade.GotoReview(4), custom("GotoReview, 4"));
    ROW(facade.PrivacyPolicy(), custom("PrivacyPolicy, privacy"));
    ROW(facade.OpenSubscribeUrl(), custom("PrivacyPolicy, subscribe"));
    ROW((facade.CMPPolicyRequest(), facade.CMPPolicyReset()),
        custom("CMPPolicy, request") + custom("CMPPolicy, reset"));
    ROW(facade.LocalNotification("t", "c", 9, ""),
        custom(R"(LocalNotification, {"type":"PushContent","title":"t","content":"c","time_long":"9"})"));
    ROW(facade.JoinQQGroup("key"), asked("JoinQQGroup, key"));
    ROW(facade.GetPrivacyPolicyUrl(), asked("PrivacyPolicy, privacy"));
    ROW(facade.GetSubscribeUrl(), asked("PrivacyPolicy, subscribe"));
    ROW(facade.GetDeviceLevel(), asked("GetDeviceLevel, "));
    ROW(facade.CMPPolicyStatus(), asked("CMPPolicy, consentStatus"));

    // Too large for 32 bits, so a score narrowed on the way would show.
    ROW(facade.SubmitScore(1, 5000000000), custom(R"(SubmitScore, {"type_int":"1","score_long":"5000000000"})"));
    ROW(facade.SubmitScoreByCallBack(1, 2, {}), named("SubmitScore", R"("type_int":"1","score_long":"2")"));
    ROW(facade.LeaderboardsData(1), custom(R"(CorvaneLeaderboardScores, {"type_int":"1"})"));
    ROW(facade.LoadTopScores(1, "day", "all", 25, true, {}), named("LoadTopScores", range));
    ROW(facade.LoadPlayerCenteredScores(1, "day", "all", 25, true, {}), named("LoadPlayerCenteredScores", range));
    ROW(facade.LoadCurrentPlayerScore(1, "day", "all", {}), named("LoadCurrentPlayerScore", board));
    ROW(facade.GetLeaderboardPlayIcon("me", {}), named("GetLeaderboardPlayIcon", R"("playerId":"me")"));
    ROW(facade.ShowSavedGamesUI(), custom("ShowSavedGamesUI, null"));
    ROW(facade.WriteSnapshot("data", {}), named("WriteSnapshot", R"("saveData":"data")"));
    ROW(facade.ResolvedSnapshot(false, {}), named("ResolvedSnapshot", R"("isSaveConflict_boolean":"False")"));
    ROW(facade.LoadSnapshotByPlayerId(), custom(R"(LoadSnapshot, {"saveName":""})"));

    // Requests that are expected to make no Java call at all, hence the empty text.
    ROW((facade.CheckVersion(), facade.RestorePurchases({}), facade.OpenPrivateService(""), facade.GetIDFVAndUA()), "");
    ROW((facade.ShuShuEvent("", ""), facade.ShuShuPublicEvent(""), facade.ShuShuActionPublicEvent("")), "");
    ROW((facade.ShuShuUserProperties(""), facade.SendGameWinNum(1)), "");

    ROW(backend.OnCheckHotfix(), "GameSdk.OnCheckHotfix();");
    ROW(backend.CustomProjectMethod("projectMethod", "a"), "GameSdk.projectMethod(a);");
    ROW(backend.CustomProjectMethodByString("projectQuestion", "a"), "GameSdk.projectQuestion(a);");
    ROW(backend.GetAlbumPath(), "GameSdk.getAlbumPath();");
    ROW(backend.CheckSubscribse("sku"), "GameSdk.subscribeState(sku);");
    ROW(backend.BuylyCatchException("a"), "GameSdk.buylyCatchException(a);");
    // The enum value reaches Java as the number 2.
    ROW(backend.ChangeOrientation(Orientation::PORTRAIT), "GameSdk.ChangeOrientation(2);");
    ROW(backend.StatOpenAppTime("k", "n"), "GameSdk.StatOpenAppTime(k, n);");
}

class RealJvm : public Test, public Phone {
protected:
    RealJvm() {
        // Throws away the notes of earlier tests, which the shared machine would otherwise hand to
        // this one.
        Ask("takeNotes");
        facade.OpenEntryPoints();  // As the game's entry does.
    }
    ~RealJvm() override {
        // The node belongs to the base class, which is destroyed after the bridge, so it has to be
        // removed by hand. The step that follows lets the removal finish while the bridge still
        // exists.
        facade.GetNode().Destroy();  // Its Java objects must go before the bridge.
        Step();
    }

    // Calls a static method of BaseClass that returns a string; std::get throws if the result is
    // of another kind.
    std::string Ask(std::string_view method, const JavaArguments& arguments = {}) {
        return std::get<std::string>(bridge.CallStatic(BaseClass, method, arguments, JavaResult::String));
    }
    // Passed as java.lang.Object because the Java method is looked up by its exact parameter
    // types.
    std::string Describe(const JavaObject& object) { return Ask("describe", {object.As("java.lang.Object")}); }

    // Declared before the facade, so the bridge is there before any component is added.
    JniBridge bridge{Jvm(), BaseClass};
    PlatformComponentBase& facade = Add<PlatformComponentBase>();
};

TEST_F(RealJvm, HearsEveryCallWithItsExactSignature) {
    CheckEveryCall(facade, [this] { return Ask("takeNotes"); });
}

TEST(StandInForTheJvm, HearsTheSameCalls) {
    Phone phone;
    StandInSdk sdk;
    sdk.SetMode(SdkMode::Manual);
    std::string calls;
    // Writes each call the way the Java classes note theirs, class without package, method and
    // arguments, so the same table fits both.
    sdk.Called.Add(&sdk, [&](const JavaCall& call) {
        calls += Format("{0}.{1}({2});", call.className.substr(Package.size()), call.method,
                        Join(std::views::transform(call.args, StandInSdk::Describe), ", "));
    });
    // Returns the collected calls and leaves the string empty for the next row.
    CheckEveryCall(phone.Add<PlatformComponentBase>(), [&] { return std::exchange(calls, {}); });
}

TEST_F(RealJvm, GivesResultsAndSendsAnswersToTheEntryPoints) {
    EXPECT_EQ(facade.GetChannel(), "jvm");
    EXPECT_EQ(facade.GetVersionCode(), 7);
    EXPECT_TRUE(facade.IsVisitor() && facade.JoinQQGroup("") && !facade.IsIphoneX());
    CorvaneJniComponent backend(bridge, MainClass, BaseClass);
    // Java returns null here, and the caller gets an empty string.
    EXPECT_EQ(backend.GetAlbumPath(), "") << "null";
    // The text goes to Java and back unharmed; the Java method adds the 2.
    EXPECT_EQ(backend.CustomProjectMethodByString("projectQuestion", "é🎁"), "é🎁2");

    std::string orderId;
    // A null payment would set "blank", so an order id that is still empty proves that the
    // callback has not run yet.
    facade.ToPay(3, CorvanePayType::InApp,
                 {&facade, [&](const CorvanePayData* paid) { orderId = paid ? paid->mOrderId : "blank"; }});
    EXPECT_EQ(orderId, "") << "answers wait for the next frame";
    Step();
    EXPECT_EQ(orderId, "GPA.é🎁");
}

TEST_F(RealJvm, ItsFailuresAreExceptionsThatLeaveItUsable) {
    // The class name is read when the call is made, so a change takes effect on a facade that
    // already exists. The error names the class with slashes, as JNI does.
    config.CustomDic["CustomJniClassName"].StrValue = "no.Such";
    EXPECT_THAT([&] { facade.HideLogo(); }, ThrowsMessage<JavaError>(HasSubstr("no/Such")));
    config.CustomDic["CustomJniClassName"].StrValue = MainClass;
    // An exception left pending would spoil this call, so its success shows that the failure was
    // cleared. The call at the end of the test checks the same.
    EXPECT_EQ(facade.GetChannel(), "jvm");

    CorvaneJniComponent backend(bridge, MainClass, BaseClass);
    // The class does have a vibrate method, but not one that takes a string: the lookup goes by
    // signature as well as by name.
    EXPECT_THAT([&] { backend.CustomProjectMethod("vibrate", ""); },
                ThrowsMessage<JavaError>(HasSubstr("NoSuchMethod")));
    // Here the method exists and throws, and its own message must end the error text.
    EXPECT_THAT([&] { backend.CustomProjectMethod("fail", "broken"); }, ThrowsMessage<JavaError>(EndsWith(": broken")));
    EXPECT_EQ(backend.GetChannel(), "jvm");
}

TEST_F(RealJvm, GetsTheFramesOfAReportedException) {
    // The first line loses its parameter list and its folder, giving Shop.cpp:12. The second has
    // no known file, so the class name stands in for it and the line becomes 0 instead of 7.
    facade.RecordCustomException("Name", "why",
                                 "Shop.Buy (int id) (at game/Shop.cpp:12)\nLoop.Run () (at /<filename unknown>:7)");
    EXPECT_EQ(Ask("reportedFrames"), "[Shop.Buy(Shop.cpp:12), Loop.Run(Loop:0)]");
    facade.RecordCustomException("Name", "why", "no frames here");
    // Text without frames gives an empty list, not the frames of the report before it.
    EXPECT_EQ(Ask("reportedFrames"), "[]");
}

TEST_F(RealJvm, GetsConvertedValues) {
    const JavaConverter convert(bridge);
    // One value of each kind. The bool arrives as Integer 1, and the short under "g" has no
    // counterpart, so its key is missing from the map.
    const OrderedMap<std::string, std::any> values{{"a", 1},    {"b", int64_t{5000000000}}, {"c", 1.5f},    {"d", 2.5},
                                                   {"e", true}, {"f", std::string("x")},    {"g", short{1}}};
    EXPECT_EQ(Describe(convert.ToJavaHashMap(values)),
              "{a=Integer 1, b=Long 5000000000, c=Float 1.5, d=Double 2.5, e=Integer 1, f=String x}");
    EXPECT_EQ(Describe(convert.ToJavaHashMap(ParamBag{{"k", "v"}})), "{k=String v}");
    // An empty string keeps its place in the list, and the order is not changed.
    EXPECT_EQ(Describe(convert.ToJavaList({"b", "", "a"})), "ArrayList [b, , a]");
    const Json tree = ParseJson(R"({"z":[1,null],"a":"é"})");
    // There and back: null inside an array and text beyond ASCII must both survive.
    EXPECT_EQ(convert.JsonObjectFromJava(convert.AndroidJavaJsonObject(tree)), tree);
}

}  // namespace
}  // namespace keepsake
