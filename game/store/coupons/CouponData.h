#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace keepsake {

class JsonFields;

/// A coupon, as it is pushed and as it is stored.
struct CouponData {
    std::string task_id;     ///< The push that brought it, if one did.
    std::string event_id;    ///< The offer's name in the reports.
    std::string limit_time;  ///< Hours from its receipt.
    std::string sale;        ///< What it multiplies the rewards by.
    int endTime = 0;         ///< A stamp of `CommonTools`.
    bool isShowed = false;
    bool isUse = false;

    /// These two are 0 for a text that is not an integer.
    int LimitTime() const;
    int Sale() const;
    /// Whether both terms are integer texts; a coupon of 0 or less is still one, it just never applies.
    bool HasIntegerTerms() const;
    int LifetimeSeconds() const;
    DateTime End() const;
    /// "200%".
    std::string SaleText() const;

    void Fields(JsonFields& json);
};

}  // namespace keepsake
