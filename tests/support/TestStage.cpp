/*
 * Points the shared folders, clock and random seed at fixed test values, then advances the stage
 * in frames of equal length.
 */
#include "tests/support/TestStage.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace keepsake {

TestStage::TestStage(const Path& home) {
    Folders& folders = Folders::Current();
    // Two levels up from the program: /build/tests/program finds /build/content/package.
    folders.package = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/package";
    folders.home = home.empty() ? scratch / "home" : home;
    folders.gallery = folders.home / "gallery";
    std::filesystem::create_directories(folders.home);
    Clock::SetVirtualUtc({2025, 3, 10, 12});
    Random::Seed(1);
}

TestStage::~TestStage() {
    for (const std::string& problem : log.TakeProblems()) ADD_FAILURE() << "Logged: " << problem;
}

void TestStage::Step(int frames) {
    for (int i = 0; i < frames; ++i) stage.RunFrame(FrameSeconds);
}

void TestStage::Wait(double seconds) {
    // Rounded, since the division may land just beside a whole number; half a second is 30 frames.
    Step(RoundToInt(seconds / FrameSeconds));
}

}  // namespace keepsake
