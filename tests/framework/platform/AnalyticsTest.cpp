/*
 * Checks what analytics calls send across the phone bridge and what they write to a local record.
 * The fixture gives each test a fresh analytics object on a simulated phone. The tests make calls,
 * then compare the bridge's recorded text exactly, including the order of its members, or count
 * the lines of the record file.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "engine/core/Strings.h"
#include "framework/platform/analytics/CorvaneAnalyticsBase.h"
#include "tests/framework/platform/TestPhone.h"

namespace keepsake {
namespace {

using namespace testing;

class Analytics : public Test, public TestPhone<> {
protected:
    void Track(int times) {
        while (times-- > 0) analytics.Track("e", TrackType::SS);
    }
    // A missing file counts as no lines, and the line break at the end adds no empty entry.
    std::vector<std::string> Recorded() { return Split(ReadFile(file).value_or(""), '\n', EmptyPieces::Drop); }

    CorvaneAnalyticsBase analytics;
    // Base classes are built before members, so TestPhone is ready when this path is worked out.
    Path file = Folders::Current().home / "AnalyticsLogs/analytics.txt";
};

TEST_F(Analytics, SendsTypedValuesInTheOrderTheyWereFirstSet) {
    // "z" is set twice: it keeps its first place but takes the later value.
    analytics.Track("e", {{"z", 1}, {"a", "text"}, {"m", 0.5}, {"z", true}}, TrackType::FB_SS_DT);
    // LevelEnd leaves out a zero time and a failure, while TrackLevelEnd writes the failure as
    // false.
    analytics.LevelEnd("one", 0, false);
    analytics.LevelEnd("one", 9, true);
    analytics.TrackLevelEnd("one", 0, false);
    analytics.TrackCorvaneTimerEnd("t", {{"n", 1}});
    analytics.OnResourceAction("gold", 0, "a", "b");
    EXPECT_THAT(
        bridge.TakeCalls(),
        ElementsAre(R"(onTrack e {"z":true,"a":"text","m":0.5,"TrackType":7})",
                    R"(onEventCount level_end {"level_name":"one"})",
                    R"(onEventCount level_end {"level_name":"one","success_bool":"True","nf_time_long":"9"})",
                    R"(onTrack level_end {"level_name":"one","success":false,"TrackType":7})",
                    R"(onTrackCorvaneTimer t {"n":1,"TrackCorvaneTimerAction":"trackCorvaneTimerEnd","TrackType":3})",
                    "OnResourceAction 2 gold a b"));

    // Steps are gathered and sent ten at a time, so the eleventh waits and the last call still
    // ends in 10.
    for (int step = 1; step <= 11; ++step) analytics.NewPlayerStep(ToString(step));
    EXPECT_EQ(bridge.TakeCalls().back(), R"(onEventCount step {"step":"1|2|3|4|5|6|7|8|9|10"})");
}

TEST_F(Analytics, UserPropertiesWaitInTheirOwnBatch) {
    // False as the last argument holds a value back, and true sends it together with those held.
    // "a" leaves with "b", so "c" travels alone, while "text" waits for the next UserSet that
    // sends.
    analytics.UserSetData("a", 1, false);
    analytics.UserSet("text", "1", false);
    analytics.UserAdd("sum", 2, false);
    analytics.UserSetData("b", "x", true);
    analytics.UserSetData("c", false, true);
    analytics.UserSet("more", "2", true);
    // Without arguments it adds nothing and sends the held sum.
    analytics.UserAdd();
    EXPECT_THAT(
        bridge.TakeCalls(),
        ElementsAre(R"(onUserProperty userSet {"a":1,"b":"x"})", R"(onUserProperty userSet {"c":false})",
                    R"(onUserProperty userSet {"text":"1","more":"2"})", R"(onUserProperty userAdd {"sum":2})"));
}

TEST_F(Analytics, TheLocalRecordIsWrittenInBatchesAndSurvivesAFailedWrite) {
    // The record is written when the thirtieth line arrives.
    Track(29);
    EXPECT_THAT(Recorded(), IsEmpty());
    Track(1);
    EXPECT_THAT(Recorded(),
                AllOf(SizeIs(30), Each(R"(2025-03-10T12:00:00.0000000Z CorvaneAnalyticsData->e={"TrackType":2})")));

    std::filesystem::remove(file);
    // A folder in the file's place makes the writes fail.
    std::filesystem::create_directory(file);
    Track(31);
    std::filesystem::remove(file);
    // The 31 unwritten lines were kept. The next one brings them to 32 and writes them all, and
    // the last two wait until quitting, which makes 34.
    Track(3);
    EXPECT_THAT(Recorded(), SizeIs(32));
    stage.Quit();
    EXPECT_THAT(Recorded(), SizeIs(34));
}

}  // namespace
}  // namespace keepsake
