/*
 * Keeps a stack of forms and makes the banner on screen follow the topmost one. ShowBottomBanner
 * and NotShowBanner push an entry, and CloseBottomBanner pops it and lets HandDown settle what the
 * form below gets. The last entry's ShowAdsType stands for what is on screen, so it has to be kept
 * in step with the calls to Show and Close. The two flags are separate from it: they follow what
 * the platform reports through AdStatusListen.
 */
#include "framework/platform/facade/BannerStack.h"

#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {

namespace {

constexpr AdsType Plain = AdsType::AT_Banner_Bottom;
constexpr AdsType Native = AdsType::AT_NativeBanner;

}  // namespace

void BannerStack::SetChangeBannerCpPlaceId(std::string bannerId, std::string nativeId) {
    _bannerPlaceId = std::move(bannerId);
    _nativeBannerPlaceId = std::move(nativeId);
}

std::string BannerStack::GetBannerCpPlaceId(AdsType type) const {
    return type == Native ? _nativeBannerPlaceId : type == Plain ? _bannerPlaceId : "";
}

void BannerStack::ShowBottomBanner(int uiFormId, AdsType type, int gameCount, int roundCount, int stage) {
    Entry entry{uiFormId, type, AdsType::None, gameCount, roundCount, stage};
    const bool plainReady = IsReady(Plain, entry);
    const bool nativeReady = IsReady(Native, entry);
    // The kind asked for wins when both are ready or neither is. For a native request, plain is
    // used only if plain is ready and native is not; otherwise native is used only if it alone is
    // ready.
    const bool usePlain = type == Native ? plainReady && !nativeReady : plainReady || !nativeReady;
    const auto [chosen, other] = usePlain ? std::pair(Plain, Native) : std::pair(Native, Plain);

    const AdsType onScreen = _forms.empty() ? AdsType::None : _forms.back().ShowAdsType;
    if (onScreen == other) Close(other);
    // A banner of the chosen kind that is already up is left alone and merely recorded for the new
    // form.
    if (onScreen != chosen) Show(chosen, entry);
    entry.ShowAdsType = chosen;
    _forms.push_back(entry);
}

void BannerStack::NotShowBanner(int uiFormId) {
    if (!_forms.empty() && _forms.back().ShowAdsType != AdsType::None) Close(_forms.back().ShowAdsType);
    // The flags catch a banner that the platform has reported as shown but that the top entry does
    // not account for.
    if (_nativeBannerIsShowed) CloseUnwanted(Native);
    if (_bannerIsShowed) CloseUnwanted(Plain);
    _forms.push_back({.UIFormId = uiFormId, .NotShowBanner = true});
}

void BannerStack::CloseBottomBanner(int uiFormId) {
    if (_forms.empty()) return CorvaneDebug::LogD("Not had show banner list");
    // A copy, because HandDown still reads the entry after pop_back has destroyed the original.
    const Entry top = _forms.back();
    if (top.UIFormId != uiFormId)
        return CorvaneDebug::LogD("last Formid is not same lastData.UIFormId: {0}  uiFormId: {1}", top.UIFormId,
                                  uiFormId);

    _forms.pop_back();
    if (!_forms.empty())
        HandDown(top, _forms.back());
    else if (!top.NotShowBanner)
        Close(top.ShowAdsType);
}

// Suppose the lower form asked for native and the closing one shows plain. If native is ready,
// plain is closed and native shown; if not, plain stays and is recorded as the lower form's. When
// the closing form had no banner, the lower form's kind is requested even if it is not ready.
void BannerStack::HandDown(const Entry& top, Entry& below) {
    const bool hasBanner = !top.NotShowBanner;
    if (below.NotShowBanner) {
        if (hasBanner) Close(top.ShowAdsType);
        return;
    }
    below.ShowAdsType = top.ShowAdsType;
    if (below.ShowAdsType == below.TargetAdsType) return;
    // The wrong kind is better than none.
    if (!IsReady(below.TargetAdsType, below) && hasBanner) return;
    if (hasBanner) Close(top.ShowAdsType);
    Show(below.TargetAdsType, below);
}

void BannerStack::AdStatusListen(const CorvaneAdData& ad) {
    if (ad.mType != Plain && ad.mType != Native) return;
    bool& isShowed = ad.mType == Plain ? _bannerIsShowed : _nativeBannerIsShowed;
    if (ad.mStatus == CallBackStatus::CALL_CLOSE) isShowed = false;
    if (ad.mStatus != CallBackStatus::CALL_AD_SHOW) return;
    isShowed = true;
    if (!_forms.empty() && _forms.back().NotShowBanner) CloseUnwanted(ad.mType);
}

AdParam BannerStack::Request(AdsType type, const Entry& entry) const {
    AdParam request(type, GetBannerCpPlaceId(type));
    request.mGameCount = entry.GameCount;
    request.mRoundCount = entry.RoundCount;
    request.mStage = entry.Stage;
    return request;
}

bool BannerStack::IsReady(AdsType type, const Entry& entry) const {
    return _platform.CheckConfigAd(Request(type, entry));
}

void BannerStack::Show(AdsType type, Entry& entry) {
    _platform.ShowConfigAd(Request(type, entry));
    entry.ShowAdsType = type;
}

void BannerStack::Close(AdsType type) {
    _platform.CloseConfigAd(type, GetBannerCpPlaceId(type));
}

void BannerStack::CloseUnwanted(AdsType type) {
    CorvaneDebug::LogD("Close banner by is not show banner");
    Close(type);
}

}  // namespace keepsake
