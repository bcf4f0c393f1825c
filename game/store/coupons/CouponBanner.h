#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;
class Label;

/// Shows the current coupon's multiplier and the time it has left, and hides itself when there is none.
class CouponBanner final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void Refresh();

private:
    Ref<Image> _couponTimeProgress;
    Ref<Label> _couponSaleTxt, _couponTimeTxt;
};

}  // namespace keepsake
