#pragma once

#include "engine/core/Enum.h"

namespace keepsake {

KEEPSAKE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

/// The eased progress for `t` from 0 to 1: exactly 0 and 1 at the ends, though some overshoot in between.
float Eased(Ease ease, float t);

}  // namespace keepsake
