#pragma once

#include <map>

#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/records/CorvaneAdData.h"

namespace keepsake {

class Node;

/// The ads of the simulated backend. They answer through the facade's entry points after a moment of real time, so also
/// while the game stands still. The configuration may ask for overlay panels; a video then pays when its panel is
/// closed. Full-screen videos and interstitial graphics are reported as shown, and never end.
class SimulatedAds final : public Object {
public:
    /// Gets the panels, and lets the banners become ready.
    void Prepare();
    bool IsReady(AdsType type) const;
    void Show(AdsType type, std::string_view placeId);
    /// A banner that is still waiting to be shown is dropped without an answer.
    void Close(AdsType type);

private:
    void PreparePanel(Ref<Node>& panel, std::string_view configKey, std::string_view templateName);
    void ShowAdByUI(const CorvaneAdData& ad);
    void ShowVideo(const CorvaneAdData& ad);
    void ShowBanner(const CorvaneAdData& ad);
    void CloseAdAdByEdit(AdsType type);
    /// Empty for what is not a banner, and while banner panels are not wanted.
    Ref<Node> BannerPanel(AdsType type) const;

    bool _canShowVideoView = false;
    bool _canShowBannerView = false;
    bool _bannersAreReady = false;
    Ref<Node> _bottomBannerNode, _topBannerNode, _videoNode;
    /// The shows of banners that were not ready.
    std::map<AdsType, CorvaneTimer::Handle> _delayedShows;
};

}  // namespace keepsake
