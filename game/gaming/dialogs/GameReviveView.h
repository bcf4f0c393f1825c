#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Image;
class Label;
class TopContainer;
struct CorvaneAdData;

/// The way on from a full bar: for a video or a ticket while a countdown runs, and for gold after that. Declining both
/// loses the attempt. It opens with `GameReviveViewData`.
class GameReviveView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnAdClick();
    void OnCoinClick();
    void OnCloseClick();

    void ShowCoinOffer(bool show);
    void ShowCountdown();
    void OnVideoWatched(const CorvaneAdData& ad);
    void ReviveByVideo();
    void Revive();

    Ref<TopContainer> _topContainer;
    Ref<Node> _coinOffer, _adOffer;
    Ref<Label> _txtCost, _txtCountdown;
    Ref<Image> _imgCountdown;
    int _costMoney = 0;
    float _tempTime = 0;
    bool _isClickAds = false;
};

}  // namespace keepsake
