#include "tests/support/TestStage.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Folders.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace keepsake {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "keepsake-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    _previous = Log::SetOutput({this, [this](LogType type, std::string_view text) {
                                    _lines.push_back({type, std::string(text)});
                                }});
}

LogCapture::~LogCapture() {
    Log::SetOutput(_previous);
}

std::vector<std::string> LogCapture::TakeProblems() {
    std::vector<std::string> problems;
    std::erase_if(_lines, [&](const Line& line) {
        const bool problem = line.type != LogType::Log && line.type != LogType::Warning;
        if (problem) problems.push_back(line.text);
        return problem;
    });
    return problems;
}

TestStage::TestStage(const Path& home) {
    Folders& folders = Folders::Current();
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
    Step(RoundToInt(seconds / FrameSeconds));
}

}  // namespace keepsake
