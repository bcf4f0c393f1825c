#pragma once

#include <deque>
#include <optional>

#include "framework/foundation/CorvaneInstance.h"
#include "game/gaming/guide/CommonGuideData.h"

namespace keepsake {

/// Points the player at controls of any screen, one step after another:
///
///     auto& guide = CommonGuideManager::Instance();
///     guide.AddCommonGuideData({.GuideTarget = _btnUpgrade, .OnViewShow = {this, &GiftView::PlaceFinger}});
///     guide.NextGuideStep();
///
/// Call `ClearGuide` when the player has done it, and when the screen closes.
class CommonGuideManager final : public CorvaneInstance<CommonGuideManager> {
public:
    void AddCommonGuideData(CommonGuideData step) { _commonGuideDatas.push_back(std::move(step)); }
    /// Shows the first step of the queue, or closes the overlay when there is none.
    void NextGuideStep();
    /// Hides finger, arrow and text. The targets stay lifted.
    void HoldGuide();
    void ClearGuide();
    /// For the overlay: takes the first step out of the queue.
    std::optional<CommonGuideData> GetCommonGuideData();

private:
    std::deque<CommonGuideData> _commonGuideDatas;
};

}  // namespace keepsake
