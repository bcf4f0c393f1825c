/*
 * Shows one reward cell for each multiplier it is given, and on confirmation fades _fadeGroup,
 * sends the cells towards the shop tab and closes itself. The cells belong to the form from OnOpen
 * to OnClose, and _flight tells whether the closing routine is under way.
 */
#include "game/store/coupons/CouponGainView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "game/shell/main/MainView.h"
#include "game/shell/rewards/CommonRewardItem.h"
#include "game/shell/rewards/RewardCellLayout.h"

namespace keepsake {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float FlightSeconds = 0.6f;
constexpr float FirstFlightDelay = 0.2f;
constexpr float FlightStagger = 0.1f;

}  // namespace

KEEPSAKE_SCRIPT(CouponGainView);

void CouponGainView::Bind(Binder& layout) {
    HomeStepForm::Bind(layout);
    layout.Field("_fadeGroup", _fadeGroup);
    layout.Field("_rewardGroup", _rewardGroup);
    layout.Field("_banner", _banner);
    layout.Field("_btnConfirm", _btnConfirm);
    layout.Field("_cellTemplate", _cellTemplate);
    layout.Action("OnConfirmClick", &CouponGainView::OnConfirmClick);
}

void CouponGainView::OnOpen(const std::any& userData) {
    const auto gained = UserDataOr(userData, CouponGainData{});
    // The base is handed only the flag, not the whole CouponGainData.
    HomeStepForm::OnOpen(gained.isHomeStep);
    // FlyToShop fades the group to 0, so it has to be made visible again for another opening.
    _fadeGroup->SetAlpha(1);

    for (const int sale : gained.sales) {
        CommonRewardItem& item = Layouts::Clone(*_cellTemplate, *_rewardGroup);
        item.Init(RewardType::Coupon, sale);
        _cells.emplace_back(item.GetNode());
    }
    PresentRewardCells(_cells, *_banner, *_btnConfirm);
}

void CouponGainView::OnClose(bool isShutdown, const std::any& userData) {
    // The form may close during the fade, and the tween must not go on changing the group's alpha
    // after that.
    Tweens::Kill(*_fadeGroup);
    // The exchange leaves _cells empty, so another OnOpen does not present destroyed cells beside
    // its own.
    for (const Ref<Node>& cell : std::exchange(_cells, {}))
        if (cell) cell->Destroy();
    HomeStepForm::OnClose(isShutdown, userData);
}

void CouponGainView::OnConfirmClick() {
    // A second tap during the flight is ignored, so the cells do not get a second set of tweens.
    if (!_flight.IsRunning()) _flight = StartRoutine(FlyToShop());
}

Routine CouponGainView::FlyToShop() {
    Tweens::Fade(*_fadeGroup, 0, FadeSeconds);
    const Vec2 shopTab = MainView::GetButtonPos(HomeTabType::Shop);
    co_await Seconds(FadeSeconds);

    float stagger = 0;
    // The last cell leaves first. With three cells the delays are 0.2, 0.3 and 0.4 seconds, and
    // each cell shrinks as it moves.
    for (const Ref<Node>& cell : std::views::reverse(_cells)) {
        Tweens::MoveWorld(*cell, shopTab, FlightSeconds).SetEase(Ease::OutCubic).SetDelay(FirstFlightDelay + stagger);
        Tweens::Scale(*cell, 0, FlightSeconds).SetEase(Ease::OutCubic).SetDelay(FirstFlightDelay + stagger);
        stagger += FlightStagger;
    }
    co_await Seconds(FlightSeconds + std::max(stagger - FlightStagger, 0.0f));
    Close();
}

}  // namespace keepsake
