#include "framework/foundation/CorvaneLogHelper.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "framework/foundation/CorvaneFileUtils.h"
#include "framework/foundation/CorvaneString.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

namespace keepsake {

namespace {

constexpr char ProductName[] = "Keepsake";
/// The engine's lines come without one.
constexpr char NoStackTrace[] = "";

bool WantsLocalFile() {
    // Lines are still written after the components have gone.
    const auto& config = CorvaneGameEntryBase::CorvaneConfig;
    return config && config->IsLogLocalWriter();
}

/// The log does not call its listener for lines written inside it, so reporting an error cannot report another.
class LogHook : public Object {
public:
    /// The game runs on without a file that cannot be made.
    void InitFileStream() {
        const Path folder = CorvaneFileUtils::SharedStorageFolder();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        _localWriter.open(folder / Format("{0}_Log_{1:yyyy-MM-dd-HH-mm-ss}.txt", ProductName, Clock::Now()));
    }

    void OnLine(LogType type, std::string_view text) {
        if (type == LogType::Error || type == LogType::Exception) Report(text);
        if (_localWriter.is_open() && WantsLocalFile()) WriteLocally(text);
    }

private:
    static void Report(std::string_view text) {
        const auto& platform = CorvaneGameEntryBase::Platform;
        if (!platform) return;
        const auto [name, reason] = CorvaneString::GetMessageParts(text);
        platform->RecordCustomException(name, reason, NoStackTrace);
    }

    void WriteLocally(std::string_view text) {
        _localWriter.clear();  // A line that failed is lost, but the next is tried.
        _localWriter << text << '\n' << NoStackTrace << std::endl;
    }

    std::ofstream _localWriter;
};

PerRun<LogHook> hook;

}  // namespace

void CorvaneLogHelper::LogMessageReceived() {
    if (WantsLocalFile()) hook->InitFileStream();
    Log::SetListener({&*hook, &LogHook::OnLine});
}

}  // namespace keepsake
