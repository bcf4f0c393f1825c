#pragma once

#include <string>
#include <vector>

#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {

/// The game's platform facade. It adds the store's prices, the links and attributions that choose the picture set, the
/// remote lock screen, pushed offers, and a minute's rest between interstitials. The game has no leaderboards.
///
/// In a layout: `extraChannel`, the fifth of the attribution networks that choose the second picture set, "Corvane"
/// when not given.
class PlatformComponent : public PlatformComponentBase {
public:
    void Bind(Binder& layout) override;

    /// The store's record of a product, with its price. Null when the store has not named it.
    const CorvanePayData* GetPayData(int payId) const;
    /// What to show: the store's text, or "-" until its list has arrived.
    std::string GetPriceText(int payId) const;
    /// Whether a remote configuration has arrived in this run.
    bool IsFireBaseRemoteConfigInit() const { return _isFireBaseRemoteConfigInit; }

    void ShowAd(AdsType type, Text placeId, AdCallback callBack = {}, int px = 0, int py = 0) override;
    using PlatformComponentBase::ToPay;
    /// Does nothing: a purchase must name its pay type.
    void ToPay(int, PayCallback) override {}
    void SubmitScore(int, int64_t) override {}
    void LeaderboardsData(int) override {}

    // Entry points.

    void AdStatusListen(Text json) override;
    /// The first record of a product holds for the run.
    void PaymentDataList(Text json) override;
    void RecheckReturnData(Text json) override;
    void FireBaseRemoteConfigData(Text json) override;
    /// The link's parameter "c" names the picture set.
    void DeepLinkData(Text json);
    void AttributionData(Text json);
    void ShuShuRemoteConfig(Text json);
    /// A pushed offer that comes before the game's data is initialised waits for it.
    void ShuShuPush(Text json);
    /// Called once the components have read the save: the pushed offers held until then are applied, in order.
    void DataInitialized();

private:
    void CallEntryPoint(Text entry, Text text) override;
    bool ReleasesAdLock(AdsType) const override { return true; }
    bool IsDeepLinkChannel(Text network) const;
    void SetLockScreen(bool on);

    /// The makers' own ad network.
    std::string _extraChannel = "Corvane";
    std::optional<int> _lockScreenRequest;
    std::map<int, CorvanePayData> _productList;
    bool _isFireBaseRemoteConfigInit = false;
    bool _isDataInitialized = false;
    std::vector<std::string> _pushesBeforeData;
};

}  // namespace keepsake
