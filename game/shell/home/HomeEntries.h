#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class DailyPackBtn;
class FailLimitPackBtn;
class Label;
class ReserveGoldBtn;
class SigninBtnItem;
struct LimitPackEvent;

/// The two columns of buttons beside the card, which lead to the offers and daily rewards. It keeps their red dots and
/// countdowns fresh between the home screen's `OnOpen` and `OnClose`. Which buttons are shown at all is for the layout
/// and the buttons' own widgets.
class HomeEntries final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void OnOpen();
    void OnClose();
    /// For a new level, or the network's time: either may open an offer.
    void RefreshUnlocks();

private:
    void BindActions(Binder& layout);

    void OnHomeRefresh();
    void OnLimitPackEvent(const LimitPackEvent& event);
    void RefreshPrizeRedDot();
    void RefreshLinkPackRedDot();
    void RefreshOffers();
    void RefreshLimitPack();
    void CountDown();
    void ShowOfferCountDowns();

    Ref<SigninBtnItem> _signinBtn;
    Ref<ReserveGoldBtn> _reserveGoldBtn;
    Ref<DailyPackBtn> _objDailyPackBtn;
    Ref<FailLimitPackBtn> _btnFailPackBtn;
    Ref<Node> _adBenefitBtnItem, _objBoxBtnRedDot;
    Ref<Node> _linkPackRedDot, _limitPackBtn;
    Ref<Node> _threeDayPackBtn, _threeDayPackRedDot, _fiveDayPackBtn, _fiveDayPackRedDot;
    Ref<Label> _txtAdBenefitTime, _txtLinkPackCD, _txtLimitPackCD, _txtThreeDayPackTime, _txtFiveDayPackTime;
};

}  // namespace keepsake
