#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/store/coupons/CouponData.h"
#include "runtime/core/Component.h"

namespace keepsake {

/// Keeps the player's coupons, each of which multiplies the rewards of one purchase of a bundle, of gold or of gems. It
/// fires `CouponEvent` when one is used or runs out, and nothing when one arrives.
class CouponComponent final : public Component {
public:
    void Init();

    /// The one that the next purchase would use: the highest multiplier, and of those the first to run out. Null when
    /// there is none; not to be kept.
    const CouponData* CurCoupon() const;
    bool CanPayUseCoupon(int payId) const;
    /// What the product's rewards would be multiplied by now; 1 without a coupon for it.
    int MultiplierFor(int payId) const;
    /// `counts` multiplied by that, and the coupon used up if there was one.
    std::vector<int> Redeem(int payId, std::vector<int> counts);
    /// Uses up the current coupon.
    void OnCouponUse();

    /// A coupon that cannot be read, or whose hours or multiplier are not positive integers, is logged and dropped.
    void GetCouponPush(const std::string& taskId, const std::string& jsonStr);
    /// Doubles a purchase of the next twelve hours.
    void GetAdBenefitFirstCycleCoupon();
    /// Its hours start now.
    void ReceiveCoupon(CouponData couponData, bool isShowed);

    /// Whether there is a coupon that the player has not been shown.
    bool CheckOpenGainCouponView() const;
    /// Shows all of those. After a home step, the form continues the home screen's pop-ups.
    void OpenGainCouponView(bool isHomeStep);

private:
    void CheckCoupon();
    void OnListChanged();
    void UpdateCurCoupon();
    void SaveCoupon() const;

    std::vector<CouponData> _couponDataList;
    std::optional<size_t> _current;
};

}  // namespace keepsake
