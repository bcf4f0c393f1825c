#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace keepsake {

/// The vendors that a track is meant for.
enum class TrackType { FB = 1, SS = 2, DT = 3, AF = 4, TD = 5, BP = 6, FB_SS_DT = 7, SS_DT = 8 };

/// A JSON integer, number, boolean or text.
struct AnalyticsValue {
    std::variant<int64_t, double, bool, std::string> value;

    AnalyticsValue(int integer) : value(int64_t{integer}) {}
    AnalyticsValue(int64_t integer) : value(integer) {}
    AnalyticsValue(double number) : value(number) {}
    AnalyticsValue(bool flag) : value(flag) {}
    AnalyticsValue(std::string text) : value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : value(std::string(text)) {}
    AnalyticsValue(const char* text) : value(std::string(text)) {}
};

/// The parameters of one analytics event, in the order they were first set.
class CorvaneAnalyticsData {
public:
    static constexpr char TrackTypeKey[] = "TrackType";

    /// What the local record and the log call this bag. It is not sent.
    std::string EventId;

    CorvaneAnalyticsData() = default;
    CorvaneAnalyticsData(std::initializer_list<std::pair<std::string_view, AnalyticsValue>> values);

    void SetValue(std::string_view key, AnalyticsValue value) { _paramData.Set(std::string(key), std::move(value)); }
    int Count() const { return static_cast<int>(_paramData.size()); }
    void Clear() { _paramData.Clear(); }

    /// One JSON object. Every call adds a line to the local record.
    std::string ToString() const;

private:
    OrderedMap<std::string, AnalyticsValue> _paramData;
};

}  // namespace keepsake
