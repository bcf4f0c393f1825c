#pragma once

#include <vector>

#include "game/offers/common/HomeStepForm.h"

namespace keepsake {

class CommonRewardItem;

struct CouponGainData {
    /// The multiplier of each new coupon.
    std::vector<int> sales;
    bool isHomeStep = false;
};

/// Shows the coupons that have just arrived, and on its button flies them into the shop's tab, where they are spent.
/// Open it with `CouponComponent::OpenGainCouponView`.
class CouponGainView final : public HomeStepForm {
public:
    CouponGainView() : HomeStepForm(HomeStep::GainCouponView) {}

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnConfirmClick();
    Routine FlyToShop();

    /// All but the cells.
    Ref<Node> _fadeGroup;
    Ref<Node> _rewardGroup, _banner, _btnConfirm;
    Ref<CommonRewardItem> _cellTemplate;
    std::vector<Ref<Node>> _cells;
    RoutineHandle _flight;
};

}  // namespace keepsake
