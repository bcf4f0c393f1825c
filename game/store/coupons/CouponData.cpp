/*
 * Keeps a coupon's hours and multiplier as the texts they arrive as and parses them at each call,
 * so all readers share one rule: what does not parse counts as 0.
 */
#include "game/store/coupons/CouponData.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "game/shell/CommonTools.h"

namespace keepsake {

int CouponData::LimitTime() const {
    return TryParse<int>(limit_time).value_or(0);
}

int CouponData::Sale() const {
    return TryParse<int>(sale).value_or(0);
}

// Tells an unreadable text from a real "0", which LimitTime and Sale both report as 0.
bool CouponData::HasIntegerTerms() const {
    return TryParse<int>(limit_time) && TryParse<int>(sale);
}

int CouponData::LifetimeSeconds() const {
    constexpr int SecondsPerHour = 3600;
    // 12 hours give 43200 seconds. The product saturates, so a huge number of hours cannot wrap
    // round to a negative lifetime.
    return SaturatingMultiply(LimitTime(), SecondsPerHour);
}

DateTime CouponData::End() const {
    return CommonTools::GetConvertIntDateTime(endTime);
}

std::string CouponData::SaleText() const {
    return Format("{0}%", SaturatingMultiply(Sale(), 100));
}

void CouponData::Fields(JsonFields& json) {
    // These two are written, and dropped when read.
    int hours = LimitTime();
    int multiplier = Sale();
    json("LimitTime", hours)("Sale", multiplier);

    json("task_id", task_id)("event_id", event_id)("limit_time", limit_time)("sale", sale);
    json("endTime", endTime)("isShowed", isShowed)("isUse", isUse);
}

}  // namespace keepsake
