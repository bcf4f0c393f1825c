#pragma once

#include <string>

namespace keepsake {

class JsonFields;

/// An offer of gold that the operations service pushes in place of the next fail pack.
struct FailPackPushData {
    static constexpr int DefaultHours = 2;
    static constexpr char DefaultDiscountText[] = "80%OFF";

    std::string gold;
    std::string discount;
    std::string limit_time;
    std::string product_id;
    std::string event_id;

    // For a text that is not an integer these are 0, 100, `DefaultHours` and 0.
    int GoldAmount() const;
    int DiscountPercent() const;
    int LimitTimeHours() const;
    int ProductId() const;

    /// "70%OFF", whichever of its parts `discount` has already.
    std::string DiscountText() const;

    void Fields(JsonFields& json);
};

}  // namespace keepsake
