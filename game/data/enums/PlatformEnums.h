#pragma once

#include "engine/core/Enum.h"

// The vocabulary of remote configuration, pushed messages and simulated purchases.
namespace keepsake {

/// The remote switches.
KEEPSAKE_ENUM(ShuShuConfigType, ShuShu_ZB = 1, ShuShu_JF = 174);

/// What a pushed message delivers.
KEEPSAKE_ENUM(ShuShuPushMsgType, LimitPack = 1, Coupon = 2, EnableImagePack = 3, FailPack = 4, LimitActivity = 5);

/// How a simulated purchase ends.
KEEPSAKE_ENUM(GMIAPSimulatePayResultType, None = -1, ImmediateSuccess = 0, ImmediateFail = 1,
              DelaySuccessPaymentReturn = 2, DelaySuccessRecheckReturn = 3, DelayFail = 4, PayThenRestartRecheck = 5);

}  // namespace keepsake
