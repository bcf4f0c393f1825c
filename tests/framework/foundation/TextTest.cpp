/*
 * Checks the text helpers: typed lists, durations, stack traces, colours and URL escaping. Each
 * test feeds literal text in and compares the result, and malformed input is checked as closely as
 * good input, because some helpers throw on it while others skip it or fall back to a default.
 */
#include <gmock/gmock.h>

#include "framework/foundation/CorvaneColorUtils.h"
#include "framework/foundation/CorvaneString.h"
#include "framework/foundation/CorvaneWebUtility.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(CorvaneString, SplitsTypedListsAndPairs) {
    LogCapture log;
    // '&' parts the pairs and '|' the key from its value. "b" has one part and "c|1|2" has three,
    // so both are dropped, and each logs a problem.
    EXPECT_THAT((CorvaneString::ToKeyValArray<std::string, int>("a|1&b&c|1|2&d|-4")),
                ElementsAre(Pair("a", 1), Pair("d", -4)));
    EXPECT_EQ(log.TakeProblems().size(), 2u);
    EXPECT_THAT(CorvaneString::ToArray<std::string>("1,,3", ','), ElementsAre("1", "", "3"));
    // The empty piece is a valid string but no int, so the typed list throws instead of skipping
    // it.
    EXPECT_THROW(CorvaneString::ToArray<int>("1,,3", ','), ParseError);
    EXPECT_TRUE(CorvaneString::ToArray<int>("").empty());
    // Each item maps to its place counted from 1, so 9 gives 2. A repeated item throws.
    EXPECT_EQ(CorvaneString::ToDictionary<int>("7|9").At(9), 2);
    EXPECT_ANY_THROW(CorvaneString::ToDictionary<int>("7|7"));
    EXPECT_EQ(CorvaneStringExt::RemoveWhitespace(CorvaneStringExt::ToBlank(" a\\u3000b\n")), "ab");
}

TEST(CorvaneString, WritesDurations) {
    EXPECT_EQ(CorvaneString::GetHourAndMinAndSec(90061), "25:01:01");
    // 3700 seconds are 1:01:40, and the whole hour is dropped.
    EXPECT_EQ(CorvaneString::GetMinAndSec(3700), "01:40");
    EXPECT_EQ(CorvaneString::GetDayAndHourAndMinAndSec(90061, "d"), "1d 01:01:01");
    EXPECT_EQ(CorvaneString::GetDayAndHourAndMinAndSec(-90061), "0天 00:00:00");
}

TEST(CorvaneString, ReadsAStackTraceInTheFormOfItsProbeLine) {
    const auto frames = [](std::string_view trace) {
        std::string text;
        for (auto& frame : CorvaneString::ParseStackTraceString(trace))
            text += Format("[{0} {1} {2} {3}]", frame["class"], frame["method"], frame["file"], frame["line"]);
        return text;
    };
    // An unknown file name gives way to the class name, and its line becomes 0 even though the
    // text says 7.
    EXPECT_EQ(frames("Log.Write()\r\nGame.Bar.Add (int) (at game/Bar.cpp:12)\nA.B () (at /<filename unknown>:7)"),
              "[Game.Bar Add Bar.cpp 12][A B A 0]");
    // A first line without a space before its brackets is read here but left out above, so what
    // counts as a frame depends on the whole trace.
    EXPECT_EQ(frames("A.B()\nC.D () (at x/D.cpp:3)"), "[A B A 0][C D C 0]");
    EXPECT_EQ(frames("no frames \xFF here"), "");
    EXPECT_EQ(frames(""), "");
}

TEST(CorvaneColorUtils, PackedTextHasAlphaFirstAndHtmlTextHasItLast) {
    EXPECT_EQ(CorvaneColorUtils::FromString("FFCC00"), Color::FromBytes(255, 204, 0, 0));
    // 0.5 * 255 = 127.5 is cut to 127, which is 7F.
    EXPECT_EQ(CorvaneColorUtils::ToString({0.5f, 0, 0, 1}), "FF7F0000");
    EXPECT_THROW(CorvaneColorUtils::FromString("FFCC0G"), ParseError);
    // Each short digit is doubled: FF, 88, 00, 44. Without the '#', the next text falls back to
    // white.
    EXPECT_EQ(CorvaneColorUtils::TryParseHtmlString("#F804"), Color::FromBytes(255, 136, 0, 68));
    EXPECT_EQ(CorvaneColorUtils::TryParseHtmlString("000000"), Color::White());
}

TEST(CorvaneWebUtility, EscapesAllButUnreservedBytes) {
    EXPECT_EQ(CorvaneWebUtility::EscapeString("a b&é~"), "a%20b%26%C3%A9~");
    // A plus sign stays a plus, and the unfinished "%2" is left as it stands.
    EXPECT_EQ(CorvaneWebUtility::UnescapeString("a%20b+%C3%A9%2"), "a b+é%2");
}

}  // namespace

}  // namespace keepsake
