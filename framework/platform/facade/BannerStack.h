#pragma once

#include <vector>

#include "framework/platform/records/CorvaneAdData.h"

namespace keepsake {

class PlatformComponentBase;

/// Remembers which bottom banner each open form wanted and which is on screen, so that closing a form gives the form
/// below it its own again. There are two kinds, plain and native, and one stands in for the other while it is not
/// ready.
class BannerStack {
public:
    explicit BannerStack(PlatformComponentBase& platform) : _platform(platform) {}

    void SetChangeBannerCpPlaceId(std::string bannerId, std::string nativeId);
    /// Empty for any other kind of ad.
    std::string GetBannerCpPlaceId(AdsType type) const;

    void ShowBottomBanner(int uiFormId, AdsType type, int gameCount = 0, int roundCount = 0, int stage = 0);
    /// For a form that wants none.
    void NotShowBanner(int uiFormId);
    /// Ends either of the two. It does nothing for a form that is not the topmost.
    void CloseBottomBanner(int uiFormId);

    /// Hears that a banner was shown or closed. One that appears over a form that wants none is closed at once.
    void AdStatusListen(const CorvaneAdData& ad);

private:
    struct CorvaneShowBannerData {
        int UIFormId = 0;
        /// What the form asked for, and what it got.
        AdsType TargetAdsType = AdsType::None, ShowAdsType = AdsType::None;
        int GameCount = 0, RoundCount = 0, Stage = 0;
        bool NotShowBanner = false;
    };
    using Entry = CorvaneShowBannerData;

    void HandDown(const Entry& top, Entry& below);
    AdParam Request(AdsType type, const Entry& entry) const;
    bool IsReady(AdsType type, const Entry& entry) const;
    void Show(AdsType type, Entry& entry);
    void Close(AdsType type);
    void CloseUnwanted(AdsType type);

    PlatformComponentBase& _platform;
    std::string _bannerPlaceId, _nativeBannerPlaceId;
    bool _bannerIsShowed = false;
    bool _nativeBannerIsShowed = false;
    std::vector<Entry> _forms;
};

}  // namespace keepsake
