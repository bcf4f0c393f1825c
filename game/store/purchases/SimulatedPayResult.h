#pragma once

#include "engine/core/Enum.h"

namespace keepsake {

KEEPSAKE_ENUM(GMIAPSimulatePayResultType, None = -1, ImmediateSuccess = 0, ImmediateFail = 1,
              DelaySuccessPaymentReturn = 2, DelaySuccessRecheckReturn = 3, DelayFail = 4, PayThenRestartRecheck = 5);

/// The developer panel's purchase mode. It is shown there and logged with each purchase, and changes nothing.
inline constexpr auto SimulateIAPPayResultType = GMIAPSimulatePayResultType::None;

}  // namespace keepsake
