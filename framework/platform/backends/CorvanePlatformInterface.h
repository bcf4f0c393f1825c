#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/backends/SimulatedAds.h"
#include "framework/platform/records/CorvanePayData.h"

namespace keepsake {

enum class Orientation { LANDSCAPE = 1, PORTRAIT = 2 };

/// All that the platform facade can ask of a phone. Its own bodies are the simulated backend, for a device with no Java
/// side: they give fixed answers, log in as the device, stand in for ads, and report every purchase as paid but give no
/// order id, so nothing can be bought.
///
/// The log's gate asks `IsDebug`, so neither that nor a constructor may write a gated line.
class CorvanePlatformInterface {
public:
    using Text = std::string_view;

    virtual ~CorvanePlatformInterface() = default;

    virtual bool IsDebug();
    virtual void InitSdk(int /*type*/) { _ads.Prepare(); }
    virtual void HideLogo() {}
    virtual void Vibrate(int /*time*/) {}
    virtual void CheckVersion() {}
    virtual bool IsIphoneX() { return false; }
    virtual std::string GetChannel();
    virtual void Login(int type);
    virtual bool IsVisitor() { return false; }

    virtual bool CheckAd(AdsType type, Text /*placeId*/) { return _ads.IsReady(type); }
    virtual void ShowAd(AdsType type, Text placeId, int /*px*/, int /*py*/) { _ads.Show(type, placeId); }
    virtual void CloseAd(AdsType type) { _ads.Close(type); }
    virtual bool CheckConfigAd(const AdParam& ad) { return _ads.IsReady(ad.mType); }
    virtual void ShowConfigAd(const AdParam& ad) { _ads.Show(ad.mType, ad.mCpPlaceId); }
    virtual void CloseConfigAd(const AdParam& ad) { _ads.Close(ad.mType); }

    virtual void ToPay(int payId, CorvanePayType payType);
    virtual void RestorePurchases() {}
    virtual void ToShare(Text /*title*/, Text /*content*/, Text /*url*/) {}

    virtual void OnEventCount(Text /*eventName*/, Text /*paramJson*/) {}
    virtual void OnTrack(Text /*eventName*/, Text /*paramJson*/) {}
    virtual void OnTrackCorvaneTimer(Text /*eventName*/, Text /*paramJson*/) {}
    virtual void OnEventUserProperty(Text /*eventName*/, Text /*param*/) {}
    virtual void OnUserProperty(Text /*eventName*/, Text /*param*/) {}

    virtual void Rate(int /*star*/) {}
    virtual void CopyToClipboard(Text /*input*/) {}
    virtual void OpenPrivateService(Text /*type*/) {}
    virtual void DownloadApp(Text /*url*/) {}
    virtual void OnCheckHotfix() {}
    virtual int GetVersionCode() { return 0; }
    virtual void ExitGame() {}
    virtual void OnLoginOut() {}
    virtual std::string GetIDFVAndUA() { return {}; }

    virtual void CustomMethod(Text /*name*/, std::optional<Text> /*param*/) {}
    virtual void CustomProjectMethod(Text /*name*/, Text /*param*/) {}
    virtual std::string CustomMethodByString(Text /*name*/, Text /*param*/) { return {}; }
    virtual std::string CustomProjectMethodByString(Text /*name*/, Text /*param*/) { return {}; }

    virtual std::string GetAlbumPath() { return {}; }
    virtual void CheckSubscribse(Text sku);
    virtual void BuylyCatchException(Text /*content*/) {}
    virtual void RecordCustomException(Text /*name*/, Text /*reason*/, Text /*stackTrace*/) {}
    virtual void ChangeOrientation(Orientation /*orientation*/) {}
    virtual void StatOpenAppTime(Text /*key*/, Text /*network*/) {}

    virtual void OnProcessAction(Text /*status*/, Text /*p1*/, Text /*p2*/, Text /*p3*/, float /*score*/) {}
    virtual void OnResourceAction(int /*type*/, Text /*currency*/, float /*amount*/, Text /*itemType*/, Text /*id*/) {}
    virtual void ShuShuEvent(Text /*eventName*/, Text /*paramJson*/) {}
    virtual void ShuShuPublicEvent(Text /*paramJson*/) {}
    virtual void ShuShuActionPublicEvent(Text /*paramJson*/) {}
    virtual void ShuShuUserProperties(Text /*paramJson*/) {}
    virtual void SendGameWinNum(int /*num*/) {}

private:
    SimulatedAds _ads;
};

}  // namespace keepsake
