/*
 * Turns the pushed offer's texts into numbers and a discount label, with a default for a text that
 * does not parse, and maps the offer to its stored form.
 */
#include "game/offers/fail/FailPackPushData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace keepsake {

int FailPackPushData::GoldAmount() const {
    return TryParse<int>(gold).value_or(0);
}

int FailPackPushData::DiscountPercent() const {
    return TryParse<int>(discount).value_or(100);
}

int FailPackPushData::LimitTimeHours() const {
    return TryParse<int>(limit_time).value_or(DefaultHours);
}

int FailPackPushData::ProductId() const {
    return TryParse<int>(product_id).value_or(0);
}

std::string FailPackPushData::DiscountText() const {
    if (discount.empty()) return DefaultDiscountText;
    if (Contains(ToUpper(discount), "OFF")) return discount;
    // "70" and "70%" both become "70%OFF", while "70% off" is kept as it is, since the check above
    // ignores case.
    return discount + (Contains(discount, "%") ? "OFF" : "%OFF");
}

void FailPackPushData::Fields(JsonFields& json) {
    json("gold", gold)("discount", discount)("limit_time", limit_time)("product_id", product_id)("event_id", event_id);

    // Part of the stored form, but never read back.
    Json amount = GoldAmount(), percent = DiscountPercent(), hours = LimitTimeHours(), product = ProductId();
    // Reading puts these four into locals that are then dropped, so the texts stay the one source
    // of the numbers.
    json("GoldAmount", amount)("DiscountPercent", percent)("LimitTimeHours", hours)("ProductId", product);
}

}  // namespace keepsake
