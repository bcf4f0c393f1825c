/*
 * Kills a process that keeps changing its settings and checks that the file on disk still holds
 * one whole frame. Each round forks a child that counts all the keys up together, waits for its
 * first frame, lets it run for a short while and sends SIGKILL. The parent then reads the file:
 * all keys must be equal and higher than in the round before.
 */
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Folders.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

constexpr int KeyCount = 200;
constexpr int KillCount = 40;

std::string KeyOf(int index) {
    return Format("Key{0}", index);
}

/// Raises all the keys by one in every frame, asking for a save when only half of them have changed.
struct Counter : Behaviour {
    void Update() override {
        SettingComponent& settings = Components::Get<SettingComponent>();
        for (int i = 0; i < KeyCount; ++i) {
            settings.SetInt(KeyOf(i), settings.GetInt(KeyOf(i)) + 1);
            // Asks after keys 0 to 100 are raised and 101 to 199 are not. Writing right here would
            // store two different counts.
            if (i == KeyCount / 2) settings.Save();
        }
    }
};

// Runs in the forked child and never returns, so the child cannot carry on with the parent's test.
[[noreturn]] void CountUntilKilled(const Path& home, int readyPipe) {
    alarm(60);  // In case the test itself dies first.
    Stage stage;
    Folders::Current().home = home;
    stage.Root().Add<SettingComponent>();
    stage.Root().Add<Counter>();
    // One whole frame comes before the signal, so that even the shortest round has something new
    // on disk.
    stage.RunFrame(TestStage::FrameSeconds);
    close(readyPipe);
    while (true) stage.RunFrame(TestStage::FrameSeconds);
}

void RunAndKill(const Path& home, std::chrono::microseconds after) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) CountUntilKilled(home, ready[1]);

    // The parent's copy of the writing end must go, or the read below would never see the end of
    // the pipe. The child sends no byte: the read returns 0 once it has closed its end.
    close(ready[1]);
    char unused;
    EXPECT_EQ(read(ready[0], &unused, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Rules out a child that ended earlier by itself, by a crash or by its alarm.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Settings, AKillAtAnyMomentLeavesWholeFramesOnly) {
    const TempFolder home;
    // The fixed seed gives the same delays, below 20 ms, in every run of the test.
    std::mt19937 chance(1);
    int framesBefore = 0;
    for (int round = 0; round < KillCount; ++round) {
        RunAndKill(home.Get(), std::chrono::microseconds(chance() % 20'000));

        KeyValueStore onDisk;
        ASSERT_NO_THROW(onDisk.Deserialize(ReadFile(home / SettingComponent::FileName).value_or("")));
        const int frames = onDisk.GetInt(KeyOf(0));
        ASSERT_GT(frames, framesBefore);
        // A file written in the middle of a frame would show two values that differ by one.
        for (int i = 0; i < KeyCount; ++i) ASSERT_EQ(onDisk.GetInt(KeyOf(i)), frames) << "round " << round;
        framesBefore = frames;
    }
}

}  // namespace
}  // namespace keepsake
