#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "framework/platform/records/CorvaneAdData.h"
#include "game/data/enums/EconomyEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// Rewarded videos, with a daily cap for each scene that offers one. The caller hears only of a video that was watched
/// to its end, and it has been counted by then; a refused, failed or skipped one calls nothing.
///
///     GameEntry::Ad->ShowRewardVideo(AdVideoScene::SigninView, AdComponent::Placement, {this, &SigninView::OnPaid});
class AdComponent : public Component {
public:
    using OnRewarded = Callback<const CorvaneAdData&>;

    /// The placement of all the game's rewarded videos.
    static constexpr char Placement[] = "rv_001";

    /// False, and nothing is shown, when the scene has reached its cap.
    bool ShowRewardVideo(AdVideoScene scene, std::string_view id, OnRewarded onRewarded);
    /// With no scene and no cap, so always true.
    bool ShowRewardVideo(std::string_view id, OnRewarded onRewarded);

    /// The first test on a new day resets the scene's count.
    bool IsVideoCountOverLimit(AdVideoScene scene, int limit);
    /// As stored: yesterday's count, until the test above has run today.
    int GetVideoCountDaily(AdVideoScene scene) const;
    int GetRewardVideoTotalCount() const;

    // A watched video calls both of these. So does a view that takes a ticket in place of one.

    void AddAdVideoDailyCount(AdVideoScene scene);
    /// Counts for the player's lifetime, for analytics and for the weekly ladder.
    void CompleteRewardVideo();

private:
    void Show(std::optional<AdVideoScene> scene, std::string_view id, OnRewarded onRewarded);
};

}  // namespace keepsake
