/*
 * Checks what the settings component puts on disk, when it does so, and how it recovers from
 * damage or a failed write. The tests change values through one run and then look either at the
 * file itself or at a second run on the same home folder. Where a problem is expected, the log
 * must name it exactly once, so repeated attempts may not flood it.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Folders.h"
#include "runtime/settings/Preferences.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Path SettingsFile() {
    return Folders::Current().home / SettingComponent::FileName;
}

// Reads the file past the running component. -1 means that there is no file or no "Gold" in it,
// which no test ever stores.
int GoldOnDisk() {
    KeyValueStore store;
    store.Deserialize(ReadFile(SettingsFile()).value_or("{}"));
    return store.GetInt("Gold", -1);
}

/// While it lives, no file can grow beyond a few bytes: writes begin, and then fail.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
    // write fail with an error instead. The old handler is kept for the destructor.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 4 bytes. The hard one stays, because an ordinary process
        // could not raise it again afterwards.
        const rlimit tight{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit goes before the handler, so no write can meet the default signal in between.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit;
};

TEST(Settings, EveryKindOfValueIsThereInTheNextRun) {
    const TempFolder home;
    // Holds what JSON must escape, and a letter outside ASCII; it serves as key and as value.
    const std::string awkward = "\"a\"\\\n\tщ";
    {
        TestRuntime run(home.Get());
        run.settings.SetBool("flag", true);
        run.settings.SetLong("long", INT64_MIN);
        run.settings.SetFloat("float", 0.7f);
        run.settings.SetString(awkward, awkward);
        run.settings.SetObject("list", std::vector{1, 2});
        run.settings.SetInt("removed", 1);
        run.settings.Remove("removed");
        Preferences::Current().SetInt("apart", 3);
        // Ends the first run properly. The block then destroys it before the second run opens the
        // same home.
        run.stage.Quit();
    }
    TestRuntime run(home.Get());
    EXPECT_TRUE(run.settings.GetBool("flag"));
    EXPECT_EQ(run.settings.GetLong("long"), INT64_MIN);
    EXPECT_EQ(run.settings.GetFloat("float"), 0.7f);
    EXPECT_EQ(run.settings.GetString(awkward), awkward);
    EXPECT_EQ(run.settings.GetObject<std::vector<int>>("list"), (std::vector{1, 2}));
    // What Preferences stores is kept apart from the settings, but lasts just as well.
    EXPECT_FALSE(run.settings.Has("removed") || run.settings.Has("apart"));
    EXPECT_EQ(Preferences::Current().GetInt("apart"), 3);
}

TEST(Settings, AnotherTypeIsReadOnlyWhereNothingIsLost) {
    TestRuntime run;
    run.settings.Deserialize(R"({"one":1,"text":"42","half":0.5,"huge":18446744073709551615,"word":"x"})");
    EXPECT_TRUE(run.settings.GetBool("one"));
    EXPECT_EQ(run.settings.GetString("one"), "1");
    EXPECT_EQ(run.settings.GetFloat("one"), 1);
    EXPECT_EQ(run.settings.GetInt("text"), 42);
    // 0.5 is no whole number, the second is too large for an int and "x" is no number. Each gives
    // the default and one problem that names the key.
    for (const char* key : {"half", "huge", "word"}) {
        EXPECT_EQ(run.settings.GetInt(key, -7), -7) << key;
        EXPECT_THAT(run.log.TakeProblems(), ElementsAre(HasSubstr(key)));
    }

    // NaN is refused and the old value stays.
    run.settings.SetFloat("half", NAN);
    EXPECT_EQ(run.settings.GetFloat("half"), 0.5f);
    EXPECT_EQ(run.log.TakeProblems().size(), 1u);
}

TEST(Settings, AreWrittenAtEachPromisedMomentAndNotBefore) {
    // Each entry brings about one moment in a fresh run. "A second" adds 58 frames to the 2
    // already made, 60 in all. Save needs a frame to take effect, while SaveNow writes within the
    // call.
    const std::pair<const char*, void (*)(TestRuntime&)> moments[] = {
        {"a second", [](TestRuntime& run) { run.Step(58); }},
        {"save",
         [](TestRuntime& run) {
             run.settings.Save();
             run.Step();
         }},
        {"save now", [](TestRuntime& run) { run.settings.SaveNow(); }},
        {"pause", [](TestRuntime& run) { run.stage.SetPaused(true); }},
        {"loss of focus", [](TestRuntime& run) { run.stage.FocusChanged.Emit(false); }},
        {"quit", [](TestRuntime& run) { run.stage.Quit(); }},
    };
    for (const auto& [name, reach] : moments) {
        TestRuntime run;
        run.settings.SetInt("Gold", 5);
        run.Step(2);
        // Shows that the change alone writes nothing, so the later 5 is due to the moment under
        // test.
        EXPECT_EQ(GoldOnDisk(), -1) << name;
        reach(run);
        EXPECT_EQ(GoldOnDisk(), 5) << name;
    }
}

TEST(Settings, ADamagedFileIsKeptAsideAndTheLastGoodCopyLoaded) {
    // An empty file, one cut off, one that is no object, and one whose value has no usable type.
    for (const std::string damage : {"", "{\"Gold\": 9", "[1]", "{\"Gold\": null}"}) {
        const TempFolder home;
        {
            TestRuntime run(home.Get());
            run.settings.SetInt("Gold", 5);
            run.stage.Quit();
        }
        WriteFile(home / "settings.json", damage);

        TestRuntime run(home.Get());
        EXPECT_EQ(run.settings.GetInt("Gold"), 5) << damage;
        // Nothing was saved since the start, so loading itself must have put the good copy back in
        // place.
        EXPECT_EQ(GoldOnDisk(), 5);
        EXPECT_EQ(ReadFile(home / "settings.json.damaged"), damage);
        EXPECT_EQ(run.log.TakeProblems().size(), 1u);
    }
}

TEST(Settings, AFullDiskLeavesTheOldFileWholeAndTheWriteIsTriedAgain) {
    TestRuntime run;
    run.settings.SetInt("Gold", 5);
    run.settings.SaveNow();
    run.settings.SetInt("Gold", 6);
    bool saved = true;
    {
        const FullDisk full;
        saved = run.settings.SaveNow();
        // The write is tried again during this time and fails again, yet only one problem is
        // logged.
        run.Wait(3);
    }
    // The limit applies to the whole process, so the checks wait until it is lifted. 5 shows that
    // the failed write never touched the old file.
    EXPECT_FALSE(saved);
    EXPECT_EQ(GoldOnDisk(), 5);
    EXPECT_THAT(run.log.TakeProblems(), ElementsAre(HasSubstr("Can not save")));

    // No new save is asked for: the pending 6 gets written by itself.
    run.Wait(1);
    EXPECT_EQ(GoldOnDisk(), 6);
}

}  // namespace
}  // namespace keepsake
