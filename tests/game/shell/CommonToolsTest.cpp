/*
 * Checks the text and time helpers of CommonTools, then the dumps that DebugLogger makes of
 * values. A type joins in by passing the name and value of its fields to the visitor in
 * DebugFields, which is how the small structs here describe themselves.
 */
#include <climits>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "game/shell/CommonTools.h"
#include "game/shell/DebugLogger.h"

namespace keepsake {

namespace {

TEST(CommonTools, WritesCountdownsAndShortNumbers) {
    // A time already past is shown as zero. Hours and days appear only when reached: 90061 seconds
    // are 86400 + 3600 + 60 + 1, hence 1d 01:01:01.
    for (const auto& [seconds, text] :
         {std::pair{-5, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "1d 01:01:01"}})
        EXPECT_EQ(CommonTools::TimeCountDownFormat(100, 100 + seconds), text);
    EXPECT_EQ(CommonTools::TimeCountDownFormat(999, 1000, true), "00:01");

    for (const auto& [value, text] : {std::pair{9999.0f, "9999"}, {12345, "12.3K"}, {1.5e6f, "1.5M"}, {2.5e8f, "2.5B"}})
        EXPECT_EQ(CommonTools::FormatNumber(value), text);
}

TEST(CommonTools, StampsRoundTripAndStopAtTheEndsOfAnInt) {
    const DateTime time(2025, 3, 10, 23, 59, 59);
    EXPECT_EQ(CommonTools::GetConvertIntDateTime(CommonTools::GetDateTimeConvertString(time)), time);
    // 2040 lies beyond the 2147483647 seconds that an int can count from 1970, so the stamp stops
    // there instead of wrapping round.
    EXPECT_EQ(CommonTools::GetDateTimeConvertString(DateTime(2040, 1, 1)), INT_MAX);
    EXPECT_EQ(CommonTools::GetTimeBackSeconds(DateTime::Min(), time), INT_MAX);
    // Swapping the two times gives a negative span, which is reported as 0.
    EXPECT_EQ(CommonTools::GetTimeBackSeconds(time, DateTime::Min()), 0);
}

struct Ring {
    std::vector<float> weights{2.5f, 1 / 3.0f};
    // Points back at its own object to form the smallest cycle. A copy would point at the original
    // instead and so would not be a cycle of one.
    const Ring* next = this;

    void DebugFields(auto& field) const { field("weights", weights), field("next", next); }
};

TEST(DebugLogger, DumpsNestedValuesAndStopsAtCycles) {
    EXPECT_EQ(DebugLogger::LogObject(Ring()), "Ring {\n  weights: [2.5, 0.3333]\n  next: <Circular reference>\n}");
    EXPECT_EQ(DebugLogger::LogObject(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{\n  \"a\": 1,\n  \"b\": 2\n}");
    // The first 200 of 250 characters are kept, and the remaining 50 are given as a number.
    EXPECT_EQ(DebugLogger::LogObject(std::string(250, 'x')), '"' + std::string(200, 'x') + "...\" (+50 chars)");
}

struct Leaf {
    int id = 1;
    void DebugFields(auto& field) const { field("id", id); }
};

template <class T>
struct Box {
    T value{};
    void DebugFields(auto& field) const { field("value", value); }
};

TEST(DebugLogger, BreaksOnlyLongListsThatHoldRecordsAndNamesTypesWithTheirArguments) {
    const auto dump = [](const auto& value) { return DebugLogger::LogObject(value); };
    struct Case {
        std::string dump;
        bool isOnManyLines;
    };
    // A list is broken from its fourth item on, and only if it holds something with a structure of
    // its own. Four null pointers stay on one line, one real record among them is enough to break
    // it, and inner lists count even when empty.
    for (const auto& [text, isOnManyLines] :
         {Case{dump(std::vector<int>{1, 2, 3, 4}), false}, Case{dump(std::vector<Leaf>(3)), false},
          Case{dump(std::vector<Leaf>(4)), true}, Case{dump(std::vector<std::shared_ptr<Leaf>>(4)), false},
          Case{dump(std::vector<std::shared_ptr<Leaf>>{nullptr, nullptr, nullptr, std::make_shared<Leaf>()}), true},
          Case{dump(std::vector<std::vector<int>>(4)), true}})
        EXPECT_EQ(Contains(text, ",\n"), isOnManyLines) << text;

    // A record is named without its template argument, whereas the callback below lists its own,
    // free of namespaces and default arguments.
    EXPECT_EQ(dump(Box<int>{}), "Box {\n  value: 0\n}");
    const Callback<std::vector<int>, std::map<std::string, int>> callback(
        [](const std::vector<int>&, const std::map<std::string, int>&) {});
    EXPECT_EQ(dump(callback), "Action<vector<int>, map<string, int>>()");
}

}  // namespace

}  // namespace keepsake
