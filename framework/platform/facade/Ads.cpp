// The facade's ads, and the lock that lets only one fill the screen.
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"

namespace keepsake {

namespace {

// A lock this many seconds old no longer stops the next full-screen ad, so an ad whose end is
// never reported cannot block the others for good.
constexpr float UnlockSeconds = 30;
constexpr char ForcedUnlock[] =
    "Ad has been locked! More than {0} seconds have passed, forcing unlock! Locked duration: {1}";
constexpr char ForcedConfigUnlock[] =
    "Ad has been locked! More than {0}  seconds have passed, forcing unlock! Locked duration: {1}";

}  // namespace

// The platform is asked only after AdmitAd has taken the lock and stored the callback, so a status
// that arrives during the call already finds both.
void PlatformComponentBase::ShowAd(AdsType type, Text placeId, AdCallback callBack, int px, int py) {
    if (AdmitAd(type, placeId, std::move(callBack), ForcedUnlock)) Platform().ShowAd(type, placeId, px, py);
}

void PlatformComponentBase::ShowConfigAd(AdsType type, Text placeId, AdCallback callBack, int px, int py, int width,
                                         int height) {
    AdParam ad(type, placeId);
    ad.mPosX = px;
    ad.mPosY = py;
    ad.mWidth = width;
    ad.mHeight = height;
    ShowConfigAd(ad, std::move(callBack));
}

void PlatformComponentBase::ShowConfigAd(const AdParam& ad, AdCallback callBack) {
    if (AdmitAd(ad.mType, ad.mCpPlaceId, std::move(callBack), ForcedConfigUnlock)) Platform().ShowConfigAd(ad);
}

// Full-screen ads pass through the lock, while other kinds go straight to the callback table.
// False means that the ad must not be shown and that its callback has already been told of the
// failure.
bool PlatformComponentBase::AdmitAd(AdsType type, Text placeId, AdCallback callBack, Text forcedUnlockMessage) {
    if (IsFullScreenAd(type)) {
        const int64_t now = CorvaneTimeUtils::CurrentTimeMillis();
        const float lockedSeconds = static_cast<float>(now - _showAdTime) / 1000;
        // With a lock taken at 1000 ms, a request at 21000 ms is 20 seconds old and refused; one
        // at 31000 ms is exactly 30, so it is let through and restarts the lock.
        if (_isShowingAd && lockedSeconds < UnlockSeconds) {
            CorvaneDebug::LogD("Ad has been locked! Locked duration: {0}", lockedSeconds);
            callBack({type, CallBackStatus::CALL_FALIED, placeId});
            return false;
        }
        if (_isShowingAd) CorvaneDebug::LogD(forcedUnlockMessage, UnlockSeconds, lockedSeconds);
        _isShowingAd = true;
        _showAdTime = now;
    }
    // One callback is kept for a place, and a newer one replaces it. An empty callback leaves an
    // earlier one in position.
    if (callBack) _adCallBacks.insert_or_assign(std::string(placeId), std::move(callBack));
    return true;
}

// An AT_Reward_IntVideo outcome does not clear the lock in OnVideoAdReward.
bool PlatformComponentBase::ReleasesAdLock(AdsType type) const {
    return IsFullScreenAd(type) && type != AdsType::AT_Reward_IntVideo;
}

void PlatformComponentBase::OnVideoAdReward(Text json) {
    const auto ad = CorvaneModelBase::Create<CorvaneAdData>(json);
    if (!Require(ad.has_value(), "OnVideoAdReward", "record")) return;
    // Being shown or clicked is not the end of an ad: the lock and the callback both have to stay
    // for the status that follows.
    if (ad->mStatus == CallBackStatus::CALL_AD_SHOW || ad->mStatus == CallBackStatus::CALL_AD_CLICK) return;
    if (ReleasesAdLock(ad->mType)) _isShowingAd = false;
    // The lock is cleared and the callback taken out of the table before it runs, so it can
    // request another ad, even for the same place, without its new entry being lost.
    if (const auto waiting = _adCallBacks.extract(ad->mPlaceId)) waiting.mapped()(*ad);
}

void PlatformComponentBase::AdStatusListen(Text json) {
    const auto ad = CorvaneModelBase::Create<CorvaneAdData>(json);
    if (Require(ad.has_value(), "AdStatusListen", "record")) _banners.AdStatusListen(*ad);
}

bool PlatformComponentBase::CheckAd(AdsType type, Text placeId) {
    return Platform().CheckAd(type, placeId);
}

void PlatformComponentBase::CloseAd(AdsType type) {
    Platform().CloseAd(type);
}

bool PlatformComponentBase::CheckConfigAd(const AdParam& ad) {
    return Platform().CheckConfigAd(ad);
}

void PlatformComponentBase::CloseConfigAd(AdsType type, Text placeId) {
    Platform().CloseConfigAd({type, placeId});
}

void PlatformComponentBase::SetAdBlockingStatus(bool isAdBlocking) {
    CustomMethod(CorvaneConstant::ActionName::AdBlocking, isAdBlocking ? "true" : "false");
}

}  // namespace keepsake
