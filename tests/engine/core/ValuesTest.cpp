/*
 * Tests the core value helpers: formatting, parsing, rounding, dates, random numbers, text, paths
 * and JSON. Most tests run a table of inputs through one check and print the input that failed.
 * Edge cases are the point of the tables, so a changed expectation means changed behaviour for
 * whatever formats or reads such values.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "tests/support/TestZone.h"

namespace keepsake {
namespace {

// The gaps matter: Apple is 0 and Fig is 8, while 3 has no name and so prints as a number.
KEEPSAKE_ENUM(Fruit, Rotten = -1, Apple, Plum = 7, Fig);

TEST(Format, PrintsEachStyle) {
    const DateTime date(2025, 3, 9, 14, 5, 6, 70);
    struct Case {
        std::string_view pattern;
        FormatArg value;
        std::string_view expected;
    };
    // Some results are easy to break. `F` rounds halves away from zero, so 2.5 gives 3, and it
    // goes by the decimal digits: 2.675 gives 2.68 although the nearest double lies just below. A
    // value that rounds to zero loses its minus sign. `D2` counts digits without the sign, and `x`
    // shows -1 as 32 bits. A positive width pads on the left, a negative one on the right.
    for (const auto& [pattern, value, expected] :
         std::vector<Case>{{"{{{0}}}", -12, "{-12}"},
                           {"{0:D2}", -5, "-05"},
                           {"{0:D2}", 123, "123"},
                           {"{0:X4}", 255, "00FF"},
                           {"{0:x}", -1, "ffffffff"},
                           {"{0:N0}", 1234567, "1,234,567"},
                           {"{0:F0}", 2.5, "3"},
                           {"{0:F2}", 2.675, "2.68"},
                           {"{0:F1}", -0.04f, "0.0"},
                           {"{0:F1}", 99.96f, "100.0"},
                           {"{0:0.##}K", 1.5f, "1.5K"},
                           {"{0:0.##}", 2.0, "2"},
                           {"{0:00}", 7, "07"},
                           {"{0:0.#%}", 0.1234, "12.3%"},
                           {"{0:F3}", 0.0005, "0.001"},
                           {"{0}", 0.1f, "0.1"},
                           {"{0}", 1e15, "1E+15"},
                           {"{0}", true, "True"},
                           {"[{0,3}|{0,-3}]", "a", "[  a|a  ]"},
                           {"{0}", Fruit::Fig, "Fig"},
                           {"{0}", Fruit{3}, "3"},
                           {"{0}", INT64_MIN, "-9223372036854775808"},
                           {"{0:yyyy/M/d hh:mm tt}", date, "2025/3/9 02:05 PM"},
                           {"{0:O}", date, "2025-03-09T14:05:06.0700000"},
                           {"{0:R}", date, "Sun, 09 Mar 2025 14:05:06 GMT"}})
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, RefusesAMalformedPattern) {
    // Only one argument is passed, so index 1 is already out of range.
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{0:Q2}", "{0,99999}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Parse, TakesOnlyAWholeTextInRange) {
    EXPECT_EQ(TryParse<int>(" +42 "), 42);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    // 2147483648 is one more than an `int` holds.
    for (const char* text : {"", "4x", "1.0", "2147483648", "+-1", "0x10"}) EXPECT_FALSE(TryParse<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(TryParse<float>(text)) << text;
}

TEST(Math, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    // Ties go to the even neighbour, unlike in `Format`, where 2.5 becomes 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // The fraction is dropped before the range is checked, so this still fits.
    EXPECT_EQ(TruncateToInt(-2147483648.9), INT32_MIN);
    for (const double value : {2147483648.0, -2147483649.0, std::nan("")})
        EXPECT_THROW(TruncateToInt(value), std::range_error);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709251199);
    // A Thursday.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // One second later it is 1 March: 31 + 29 + 1 = 61.
    EXPECT_EQ(leapDay.AddSeconds(1).DayOfYear(), 61);
    // February 2025 has no 29th, so the day is cut to the 28th.
    EXPECT_EQ(leapDay.AddMonths(12), DateTime(2025, 2, 28, 23, 59, 59));
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59");
    EXPECT_THROW(DateTime::Min().AddDays(-1), std::range_error);
    EXPECT_THROW(leapDay.AddDays(1e18), std::range_error);
}

TEST(DateTime, ReadsOnlyRealDates) {
    const DateTime noon(2025, 3, 10, 12);
    // A text without a zone is read as UTC, and 20:00 at +08:00 is 12:00 UTC.
    for (const char* text : {"2025-03-10T12:00:00Z", "2025/3/10 12:00", "2025-03-10T20:00:00.000+08:00"})
        EXPECT_EQ(DateTime::TryParse(text), noon) << text;
    EXPECT_EQ(DateTime::TryParseExact("Mon, 10 Mar 2025 12:00:00 GMT", "R"), noon);
    // 2025 is no leap year, hour 24 does not exist, and nothing may follow the date.
    for (const char* text : {"", "2025-02-29", "2025-03-10 24:00", "2025-03-10x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, ConvertsThroughTheDevicesZoneAcrossAClockChange) {
    const TestZone zone("America/New_York");
    // New York skips from 2:00 to 3:00 at 07:00 UTC on this day. An hour apart in UTC, the two
    // times are two hours apart on the local clock: the offset goes from -5 to -4.
    for (const auto& [utc, local] : {std::pair{DateTime(2025, 3, 9, 6, 30), DateTime(2025, 3, 9, 1, 30)},
                                     std::pair{DateTime(2025, 3, 9, 7, 30), DateTime(2025, 3, 9, 3, 30)}}) {
        EXPECT_EQ(utc.ToLocal(), local);
        EXPECT_EQ(local.ToUtc(), utc);
    }
}

TEST(Random, ReplaysFromASeedWithinItsRange) {
    const auto draws = [] {
        Random::Seed(5);
        std::vector<int> values(100);
        // The upper bound is exclusive: -1, 0 and 1 can come up.
        for (int& value : values) value = Random::Range(-1, 2);
        return values;
    };
    const std::vector<int> values = draws();
    EXPECT_EQ(values, draws());
    EXPECT_EQ(std::ranges::min(values), -1);
    EXPECT_EQ(std::ranges::max(values), 1);
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
    // The characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ花😀")), "aЖ花😀");
    // A sequence cut short, an overlong one and a stray byte each become a single replacement
    // character.
    EXPECT_EQ(DecodeUtf8("\xE8\x8A|\xC0\x80|\xFF"), U"\uFFFD|\uFFFD|\uFFFD");
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    // Two dots within a name are harmless; as a whole part of the path they are refused.
    EXPECT_TRUE(IsSafeRelativePath("a/b..c.dat"));
    for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a\\b"}) EXPECT_FALSE(IsSafeRelativePath(name)) << name;
}

struct Basket {
    std::string owner = "nobody";
    float weight = 0.1f;
    Fruit best = Fruit::Plum;
    OrderedMap<std::string, std::vector<int>> counts;
    std::shared_ptr<Basket> inner;

    // The one list of fields serves both reading and writing, and its order is the order of the
    // output.
    void Fields(JsonFields& json) {
        json("owner", owner)("weight", weight)("best", best)("counts", counts)("inner", inner);
    }
};

TEST(Json, KeepsOrderAndDefaultsAndIgnoresUnknownKeys) {
    // A missing key keeps the default, as with `weight`, but null empties the field: `owner`
    // becomes "" and the list "a" becomes []. 2.0 passes as the integer 2, "z" stays ahead of "a",
    // and "extra" is dropped.
    const auto basket = FromJson<Basket>(R"({"counts":{"z":[1,2.0],"a":null},"extra":1,"inner":{"owner":null}})");
    EXPECT_EQ(ToJson(basket), R"({"owner":"nobody","weight":0.1,"best":7,"counts":{"z":[1,2],"a":[]},"inner":)"
                              R"({"owner":"","weight":0.1,"best":7,"counts":{},"inner":null}})");
    // Blank text and a bare null give no record, and no error either.
    EXPECT_FALSE(FromJson<Basket>(" "));
    EXPECT_FALSE(FromJson<Basket>("null"));
}

TEST(Json, RefusesWhatIsNotTheRecord) {
    // 4294967296 is 2^32, which would turn into 0, a valid Apple, if it were cut to 32 bits. 1e300
    // is too large for a float. The 100,000 open brackets must end in a `JsonError`, not in an
    // exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"[]", "{", R"({"owner":1})", R"({"best":1.5})", R"({"best":4294967296})",
                                  R"({"weight":1e300})", R"({"counts":[1]})", std::string(100'000, '[')})
        EXPECT_THROW(FromJson<Basket>(text), JsonError) << text.substr(0, 30);
}

}  // namespace
}  // namespace keepsake
