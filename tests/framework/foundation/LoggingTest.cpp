/*
 * Tests the path of a log line from the debug helpers, through a gate, to the log, the crash
 * report and the local file. The gate looks at the platform and configuration held in the entry's
 * static slots, so the tests fill, empty or destroy those to open and close it.
 * `LogMessageReceived` installs the hook that passes lines on to the platform and the file.
 */
#include <gmock/gmock.h>

#include "engine/core/Folders.h"
#include "framework/foundation/CorvaneConsoleLink.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneLogHelper.h"
#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/PlatformComponentBase.h"
#include "tests/framework/TestFramework.h"

namespace keepsake {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FakePlatform : PlatformComponentBase {
    bool IsDebug() override { return debug; }
    void RecordCustomException(std::string_view name, std::string_view reason, std::string_view) override {
        reports.push_back(Format("{0}|{1}", name, reason));
        // Logging an error from inside a report would report again if the hook did not guard
        // against it. The limit of 10 makes such a loop end in a failed test instead of a stack
        // overflow.
        if (reports.size() < 10) CorvaneDebug::LogE("reported");
    }

    bool debug = false;
    std::vector<std::string> reports;
};

struct Logging : testing::Test, TestFramework {
    /// The loggers see only the platform in the entry's slot.
    FakePlatform& AddPlatform() {
        auto& platform = Add<FakePlatform>();
        CorvaneGameEntryBase::Platform = platform;
        return platform;
    }

    // Tells whether the gate is open by writing a gated line and seeing whether the log grew.
    bool WritesGatedLines() {
        const size_t before = log.Lines().size();
        CorvaneDebug::LogD("{0}", 1);
        return log.Lines().size() > before;
    }
};

TEST_F(Logging, TheGateNeedsBothSlotsAndThenTheFlagOrADebugBuild) {
    config.CustomDic["ShowAllLog"].Bool = true;
    config.CustomDic["ShowNetLog"].Bool = true;
    EXPECT_FALSE(WritesGatedLines());
    auto& platform = Add<FakePlatform>();
    // The component exists now but is not in the slot, so the gate stays closed.
    EXPECT_FALSE(WritesGatedLines()) << "a platform outside the slot";
    EXPECT_FALSE(config.IsShowNetLog());
    CorvaneGameEntryBase::Platform = platform;
    EXPECT_TRUE(WritesGatedLines());
    EXPECT_TRUE(config.IsShowNetLog());
    CorvaneGameEntryBase::CorvaneConfig = nullptr;
    EXPECT_FALSE(WritesGatedLines());
    EXPECT_FALSE(config.IsShowNetLog());
    CorvaneGameEntryBase::CorvaneConfig = config;
    config.CustomDic["ShowAllLog"].Bool = false;
    config.CustomDic["ShowNetLog"].Bool = false;
    EXPECT_FALSE(WritesGatedLines());
    EXPECT_FALSE(config.IsShowNetLog());
    // With the gate closed the text is not formatted, so a placeholder without an argument does no
    // harm.
    EXPECT_NO_THROW(CorvaneDebug::LogW("{5} is never formatted", 1));
    // Both flags are off here, so the debug build alone opens the gate.
    platform.debug = true;
    EXPECT_TRUE(WritesGatedLines());
    EXPECT_TRUE(config.IsShowNetLog());
}

TEST_F(Logging, EachOverloadWritesTheLineItsCallerMeans) {
    AddPlatform().debug = true;
    CorvaneDebug::Log("tag", "message");
    CorvaneDebug::Log("tinted", LogColor("FFCC00"));
    // Without arguments the text is not treated as a format, so its braces survive.
    CorvaneDebug::LogW("{braces}");
    CorvaneDebug::LogE("{0} and {1}", 1, true);
    CorvaneDebug::LogE("failed", StackTrace("here"));
    CorvaneDebug::LogError("mild");  // Ungated, and an error like the others.

    std::vector<std::string> lines;
    for (const auto& [type, text] : log.Lines()) lines.push_back(Format("{0}{1}", type, text));
    EXPECT_THAT(lines, ElementsAre("Log>> tag=message \n \n", "Log>> tinted \n \n", "Warning>> {braces} \n \n",
                                   "Error>> 1 and True \n \n", "Error>> failed \n \nhere", "Error>> mild \n \n"));
    log.TakeProblems();
}

TEST_F(Logging, AnErrorIsReportedOnceEvenWhenReportingLogsAnother) {
    auto& platform = Add<FakePlatform>();
    // Opens the gate for the `LogE` call inside the report; otherwise that nested error would not
    // be written.
    platform.debug = true;
    CorvaneLogHelper::LogMessageReceived();
    // Logged but not reported, as the slot is still empty. The hook looks at the slot for each
    // line, so filling it later is enough.
    Log::Error("Early: before the slot is filled");
    CorvaneGameEntryBase::Platform = platform;
    Log::Warning("Not: this");
    CorvaneDebug::LogError("but this");
    Log::Write(LogType::Exception, "Overflow: at 12:30 ");
    CorvaneDebug::Error("plain");

    // A text with a colon splits at the first one into name and trimmed reason, so "12:30" stays
    // whole. Without a colon the name is "Exception" and the text is kept as it is.
    EXPECT_THAT(platform.reports,
                ElementsAre("Exception|>> but this \n \n", "Overflow|at 12:30", "Exception|>> plain \n \n"));
    // Four errors were logged directly and three more from within the reports. The warning does
    // not count.
    EXPECT_EQ(log.TakeProblems().size(), 7u);
}

TEST_F(Logging, TheLocalFileHasEveryLineAtOnce) {
    config.CustomDic["LogLocalWriter"].Bool = true;
    CorvaneLogHelper::LogMessageReceived();
    Log::Info("one");
    Log::Warning("two");

    const Path file = std::filesystem::directory_iterator(Folders::Current().home / "storage")->path();
    EXPECT_THAT(file.filename().string(), testing::StartsWith("Keepsake_Log_2025-03-"));
    // The file is read while logging is still on, so each line must already have been written out,
    // followed by an empty one.
    EXPECT_EQ(ReadFile(file), "one\n\ntwo\n\n");
}

TEST_F(Logging, TheEntryCanGoAfterTheComponentsThatTheHookReads) {
    config.CustomDic["LogLocalWriter"].Bool = true;
    auto& platform = AddPlatform();
    auto& entry = Add<CorvaneGameEntryBase>();
    CorvaneLogHelper::LogMessageReceived();
    const auto timer = CorvaneTimer::Register(100, nullptr);
    // The configuration and platform go a step before the entry, so the line logged by the entry's
    // `OnDestroy` reaches the hook when both are gone.
    config.GetNode().Destroy();
    platform.GetNode().Destroy();
    Step();
    entry.GetNode().Destroy();
    Step();

    EXPECT_THAT(log.Lines().back().text, HasSubstr("GameEntry OnDestroy"));
    EXPECT_TRUE(timer->IsCancelled());
    // Once the entry is gone a timer is refused with null, and the running one has been cancelled.
    EXPECT_EQ(CorvaneTimer::Register(1, nullptr), nullptr);
    Log::Error("late");
    EXPECT_THAT(log.TakeProblems(), ElementsAre("late"));
}

TEST(ConsoleLink, LinksOnlyALineThatNamesItsPlace) {
    EXPECT_EQ(CorvaneConsoleLink::GetRealFileName("Shop.Buy () (at v2/Shop.cpp:42)"),
              R"x(Shop.Buy () (at <a href="v2/Shop.cpp" line="42">v2/Shop.cpp:42</a>))x");
    // These come back unchanged: there is no place, no line number, or a number too large for an
    // int.
    for (const char* line : {"", "42", "Shop.Buy2 ()", "Shop.Buy () (at v2/Shop.cpp)", "(at a:99999999999)"})
        EXPECT_EQ(CorvaneConsoleLink::GetRealFileName(line), line);
}

}  // namespace

}  // namespace keepsake
