/*
 * Draws the time left on the current coupon as a clock and a bar. It does so only when Refresh is
 * called, so the caller must repeat the call for the clock to run.
 */
#include "game/store/coupons/CouponBanner.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/offers/common/Countdown.h"
#include "game/shell/GameEntry.h"
#include "game/shell/time/TimeComponent.h"
#include "game/store/coupons/CouponComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CouponBanner);

void CouponBanner::Bind(Binder& layout) {
    layout.Field("_couponTimeProgress", _couponTimeProgress);
    layout.Field("_couponSaleTxt", _couponSaleTxt);
    layout.Field("_couponTimeTxt", _couponTimeTxt);
}

void CouponBanner::Refresh() {
    const CouponData* coupon = GameEntry::Coupon->CurCoupon();
    GetNode().SetActive(coupon != nullptr);
    if (!coupon) return;

    const TimeSpan left = coupon->End() - GameEntry::Time->CurrentTime();
    _couponSaleTxt->SetText(coupon->SaleText());
    _couponTimeTxt->SetText(ClockText(left));
    // A 12-hour coupon with 3 hours left fills 0.25 of the bar. The floor of 1 avoids dividing by
    // zero when the hours read as 0.
    _couponTimeProgress->SetFillAmount(static_cast<float>(left.TotalHours() / std::max(coupon->LimitTime(), 1)));
}

}  // namespace keepsake
