#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/platform/PlatformDiagnostics.h"
#include "framework/platform/facade/BannerStack.h"
#include "framework/platform/facade/NetworkWatch.h"
#include "framework/platform/records/CorvaneAdData.h"
#include "framework/platform/records/CorvaneFBCData.h"
#include "framework/platform/records/CorvaneNetLoginData.h"
#include "framework/platform/records/CorvanePayData.h"
#include "framework/platform/records/ParamBag.h"
#include "runtime/core/Component.h"

namespace keepsake {

class CorvaneAnalyticsData;
class CorvanePlatformInterface;
enum class TrackType;

KEEPSAKE_ENUM(PlatformBackend, Android, Simulated);

/// The one door to the phone's services: ads, purchases, login, remote configuration, leaderboards, saved games,
/// analytics and crash reports. Requests go to a backend, which is made when it is first needed. Answers come back
/// later at the entry points, as JSON text, and are paired with the callbacks that wait for them. A callback is taken
/// out of its slot before it runs, so it may make the next request.
///
/// In a layout: `backend` (`Android`, the default, or `Simulated`). A device with no Java side gets the simulated one.
class PlatformComponentBase : public Component, public PlatformDiagnostics {
public:
    using Text = std::string_view;
    using AdCallback = Callback<const CorvaneAdData&>;
    /// Hears null for a blank answer.
    using PayCallback = Callback<const CorvanePayData*>;
    /// Hears null after a failed or cancelled login.
    using LoginCallback = Callback<const CorvaneNetLoginData*>;
    /// Hears the whole JSON text of a named reply.
    using ReplyCallback = Callback<std::string_view>;

    PlatformComponentBase();
    ~PlatformComponentBase() override;
    void Bind(Binder& layout) override;
    /// Only before the first request.
    void SetBackend(PlatformBackend backend) { _wantedBackend = backend; }
    /// Whether requests reach a Java side.
    bool HasBridge() const;

    // The device and the application.

    /// Asked of the backend once. A debug build opens the debugger's window.
    bool IsDebug() override;
    /// Reaches the backend once in a run.
    void InitSdk(int type);
    void HideLogo();
    void CheckVersion();
    void ExitGame();
    void Vibrate(int time);
    void Rate(int star);
    void GotoReview(int star);
    void CopyToClipboard(Text input);
    void DownloadApp(Text url);
    void OpenPrivateService(Text type);
    void ToShare(Text title, Text content, Text url);
    bool IsIphoneX();
    static bool IsIpad();
    std::string GetChannel();
    std::string GetIDFVAndUA();
    int GetVersionCode();
    std::string GetDeviceLevel();
    /// Throws `ParseError` when the answer is neither true nor false.
    bool JoinQQGroup(Text key);
    void ShowSplashStatus(bool isShow);
    void LocalNotification(Text title, Text content, int64_t time, Text btnTitle);
    NetworkWatch& Network() { return _network; }
    void RecoveryCheckNetWork() { _network.UpdateNetWork(); }

    // Legal pages and consent.

    void PrivacyPolicy();
    void OpenSubscribeUrl();
    std::string GetPrivacyPolicyUrl();
    std::string GetSubscribeUrl();
    void CMPPolicy(Text param);
    void CMPPolicyRequest() { CMPPolicy("request"); }
    void CMPPolicyReset() { CMPPolicy("reset"); }
    std::string CMPPolicyStatus();

    // Methods of the phone side that have only a name.

    void CustomMethod(Text name, Text param);
    void CustomMethod(Text name, const ParamBag& param);
    std::string CustomMethodByString(Text name, Text param);
    std::string CustomMethodByString(Text name, const ParamBag& param);
    void CustomMethodByCallBack(Text name, Text param, Text callBackName, ReplyCallback callBack);
    /// It hears the first reply whose "callBackName" is that name.
    void AddCustomCallBack(Text registerName, ReplyCallback callBack);

    // Ads. A callback hears the final status once. While a full-screen ad runs, another is refused at once with
    // `CALL_FALIED`, unless the first has been silent for 30 seconds.

    bool CheckAd(AdsType type, Text placeId);
    virtual void ShowAd(AdsType type, Text placeId, AdCallback callBack = {}, int px = 0, int py = 0);
    void CloseAd(AdsType type);
    bool CheckConfigAd(AdsType type, Text placeId) { return CheckConfigAd(AdParam(type, placeId)); }
    bool CheckConfigAd(const AdParam& ad);
    void ShowConfigAd(AdsType type, Text placeId, AdCallback callBack = {}, int px = 0, int py = 0, int width = 0,
                      int height = 0);
    void ShowConfigAd(const AdParam& ad, AdCallback callBack = {});
    void CloseConfigAd(AdsType type, Text placeId);
    void SetAdBlockingStatus(bool isAdBlocking);
    BannerStack& Banners() { return _banners; }

    // Purchases and login.

    /// The next answer goes to the newest callback, which it replaces. Further answers go to the restore, if one was
    /// asked for, and are otherwise dropped.
    void ToPay(int payId, CorvanePayType payType, PayCallback callBack);
    virtual void ToPay(int payId, PayCallback callBack) { ToPay(payId, {}, std::move(callBack)); }
    /// The callback stays, and hears every answer that no purchase waits for.
    void RestorePurchases(PayCallback callBack);
    /// A callback that is already waiting stays, and the new one is dropped.
    void Login(LoginCallback callBack, int type);
    void OnLoginOut();
    bool IsVisitor();
    bool IsGPLogin() const { return _isGPLogin; }

    // Remote configuration. An unknown key reads as zero, false or empty; a value of another kind throws `ParseError`.

    /// Null when absent.
    const CorvaneFBCData* GetCorvaneFBCData(Text key) const;
    int GetConfigInt(Text key) const { return ConfigEntry(key).Int(); }
    int64_t GetConfigLong(Text key) const { return ConfigEntry(key).Long(); }
    double GetConfigDouble(Text key) const { return ConfigEntry(key).Double(); }
    bool GetConfigBool(Text key) const { return ConfigEntry(key).Bool(); }
    std::string GetConfigStr(Text key) const { return ConfigEntry(key).Value(); }
    std::string GetConfigJson(Text key) const { return GetConfigStr(key); }
    /// Only as wide as an int.
    int64_t GetConfigOldLong(Text key) const { return GetConfigStr(key).empty() ? 0 : GetConfigInt(key); }

    // Leaderboards and saved games.

    virtual void SubmitScore(int type, int64_t score);
    virtual void LeaderboardsData(int type);
    void SubmitScoreByCallBack(int type, int64_t score, ReplyCallback callBack);
    void LoadTopScores(int type, Text timeSpan, Text collection, int maxResults, bool forceReload,
                       ReplyCallback callBack);
    void LoadPlayerCenteredScores(int type, Text timeSpan, Text collection, int maxResults, bool forceReload,
                                  ReplyCallback callBack);
    void LoadCurrentPlayerScore(int type, Text timeSpan, Text collection, ReplyCallback callBack);
    void GetLeaderboardPlayIcon(Text playerId, ReplyCallback callBack);
    void ShowSavedGamesUI();
    void WriteSnapshot(Text saveData, ReplyCallback callBack);
    void ResolvedSnapshot(bool isSaveConflict, ReplyCallback callBack);
    /// The answer arrives at `OnGetSnapshot`.
    void LoadSnapshot(Text saveName);
    void LoadSnapshotByPlayerId() { LoadSnapshot(""); }

    // Analytics and crash reports. With no parameters the phone side gets an empty text.

    void SendEvent(Text eventName, Text paramJson);
    void SendEvent(Text eventName, ParamBag param, bool isShuShu);
    /// Adds the track type to the bag, last.
    void Track(Text eventName, CorvaneAnalyticsData* param, TrackType trackType);
    void TrackCorvaneTimer(Text eventName, const CorvaneAnalyticsData* param);
    void OnUserProperty(Text eventName, Text param);
    void OnEventUserProperty(Text eventName, Text param);
    void OnProcessAction(Text status, Text p1, Text p2, Text p3, float score);
    void OnResourceAction(int resourceType, Text currency, float amount, Text itemType, Text itemId);
    void ShuShuEvent(Text eventName, Text paramJson);
    void ShuShuPublicEvent(Text paramJson);
    void ShuShuActionPublicEvent(Text paramJson);
    void ShuShuUserProperties(Text paramJson);
    void SendGameWinNum(int num);
    void LogNormal(Text param);
    void LogPerfStart(Text param);
    void LogPerfStop(Text param);
    void RecordCustomException(Text name, Text reason, Text stackTrace) override;

    /// The entry calls this once it has filled its slots. What the phone side sent before waits until then, and is
    /// delivered now, in order.
    void OpenEntryPoints();

    // Entry points, which the phone side calls by name. A text that does not parse throws, and the callback that waits
    // for it goes on waiting.

    /// Calls the entry point of that name. An unknown name, and a text that does not parse, are an error line that
    /// names the entry point, and the message is dropped.
    void Receive(Text entry, Text text);
    virtual void AdStatusListen(Text json);
    void OnVideoAdReward(Text json);
    virtual void PaymentDataList(Text json);
    void PaymentReturnData(Text json);
    virtual void RecheckReturnData(Text json);
    void LoginData(Text json);
    virtual void FireBaseRemoteConfigData(Text json);
    void OnGetSnapshot(Text json);
    void OnGetMultipleSnapshots(Text json);
    void DoCustomCallBack(Text json);
    /// "1" stops the game and silences it; any other text undoes that.
    void SimulateBackgroundAction(Text state);
    void RefreshSubscribeData(Text) {}

protected:
    void OnCreate() override;

    /// Throws when the backend cannot be made; the next request tries again.
    CorvanePlatformInterface& Platform();
    bool IsShowingAd() const { return _isShowingAd; }
    /// Whether a final status of that kind of ad lets the next full-screen ad run.
    virtual bool ReleasesAdLock(AdsType type) const;
    /// The entry point of that name; an unknown name is a logged error.
    virtual void CallEntryPoint(Text entry, Text text);
    /// False, after logging an error, when an entry point did not get something that it cannot do without.
    static bool Require(bool present, Text entry, Text what);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    using EarlyMessages = std::vector<std::pair<std::string, std::string>>;

    void Hear(Text entry, Text text);
    void InitPlatform();
    /// False when the ad was refused.
    bool AdmitAd(AdsType type, Text placeId, AdCallback callBack, Text forcedUnlockMessage);
    const CorvaneFBCData& ConfigEntry(Text key) const;
    void RequestReply(Text action, ParamBag param, ReplyCallback callBack);

    PlatformBackend _wantedBackend = PlatformBackend::Android;
    /// Of the phone side, by entry point, until the entry points open.
    std::optional<EarlyMessages> _earlyMessages = EarlyMessages();
    std::unique_ptr<CorvanePlatformInterface> _platform;
    std::optional<bool> _isDebug;
    NetworkWatch _network;
    /// Of the sound groups, while the game is in the simulated background.
    ByName<float> _keptVolumes;

    bool _isShowingAd = false;
    /// When the running ad was asked for, in Unix milliseconds.
    int64_t _showAdTime = 0;
    /// By placement.
    ByName<AdCallback> _adCallBacks;
    BannerStack _banners{*this};

    /// Empty when nothing was asked for; holding an empty callback when the asker wanted no answer.
    std::optional<PayCallback> _toPayCallBack, _restoreCallBack;
    LoginCallback _loginCallBack;
    bool _isGPLogin = false;

    ByName<CorvaneFBCData> _configData;
    ByName<ReplyCallback> _customCallBacks;
};

}  // namespace keepsake
