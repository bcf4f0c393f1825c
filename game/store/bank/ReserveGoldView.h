#pragma once

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class Button;
class Image;
class Label;
class SkeletonGraphic;
struct CorvaneAdData;
struct ReserveGoldInfo;

/// The piggy bank's dialog: buy it whole, or take out a portion for a video or a ticket.
class ReserveGoldView final : public HomeStepForm {
public:
    ReserveGoldView() : HomeStepForm(HomeStep::ReserveGoldView) {}

    void Bind(Binder& layout) override;

    /// The bought pig pays out, a bigger one grows in its place if there is one, and the gold is shown. It has been
    /// granted already.
    void OnPaySuccess(int gold, int pigLevel, bool canLevelUp);

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void RefreshView();
    void DrawGauge(const ReserveGoldInfo& info, int stored);
    void DrawPigs(int level);

    void OnAdBtnClick();
    void OnVideoWatched(const CorvaneAdData& video);
    void ClaimReserveGoldByAd();

    void ShowPayout(bool isShown);
    void GrowNextPig(int gold);
    void EndCelebration(int gold);

    Ref<Node> _panel, _lowMarker, _middleMarker, _nextLevel, _payout;
    Ref<Label> _txtStored, _txtPrice, _txtAdPayout, _txtBuyPayout, _txtLow, _txtMiddle, _txtTop, _txtExplanation;
    Ref<Image> _fill, _bigPig, _currentPig, _nextPig;
    Ref<Button> _btnAd;
    Ref<SkeletonGraphic> _pigSkeleton;
};

}  // namespace keepsake
