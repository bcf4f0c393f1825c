// keepsake-bake: turns the sources in content/ into the installed package and the web host's folder.

#include <chrono>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "bake/Bakers.h"
#include "bake/core/OutputFolder.h"

namespace keepsake::bake {
namespace {

constexpr const char* Usage = "usage: keepsake-bake --content DIR --out DIR\n";
// Names a folder for the job cache, to be used in place of "cache" in the output folder.
constexpr const char* SharedCacheVariable = "KEEPSAKE_BAKE_CACHE";
// Lets a caller tell a wrong command line from a failed bake, which ends with EXIT_FAILURE.
constexpr int BadUsageStatus = 2;

struct Options {
    std::filesystem::path content;
    std::filesystem::path out;
};

// Arguments come as pairs of name and value, so an odd number is refused. If an option is
// repeated, its last value counts.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 != 0) return std::nullopt;
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--content")
            options.content = arguments[i + 1];
        else if (arguments[i] == "--out")
            options.out = arguments[i + 1];
        else
            return std::nullopt;
    }
    // An option that was not given leaves its path empty, and an empty path is no directory, so
    // this also makes both options required.
    if (!std::filesystem::is_directory(options.content) || options.out.empty()) return std::nullopt;
    return options;
}

// A terminal gets one line that rewrites itself; a log gets a line for each tenth of a long bake.
void ShowProgress(size_t done, size_t total, const std::string& label) {
    constexpr size_t LogSteps = 10;
    constexpr size_t FewestJobsToLog = 100;
    // The label is cut to 50 characters because "\r" goes back only to the start of the last row,
    // should the line wrap. The last job wipes the line.
    if (isatty(STDOUT_FILENO))
        fmt::print("\r\033[KBaking {}/{}  {:.50}{}", done, total, label, done == total ? "\r\033[K" : "");
    else if (total >= FewestJobsToLog && done * LogSteps / total != (done - 1) * LogSteps / total)
        fmt::print("Baking {}/{}\n", done, total);
    // The terminal's line has no newline and could otherwise stay in the buffer.
    std::fflush(stdout);
}

size_t WriteOutputs(const BakePlan& plan, const std::filesystem::path& out) {
    const char* sharedCache = std::getenv(SharedCacheVariable);
    // A variable that is set but empty counts as not set.
    const bool isShared = sharedCache && *sharedCache;
    OutputFolder folder(out);
    const JobCache cache(isShared ? sharedCache : out / "cache");
    const size_t written = folder.Update(plan.Files(), cache, ShowProgress);
    // Only the cache in the output folder is trimmed to the products of this plan. A shared one
    // may hold results that other bakes still use.
    if (!isShared && written > 0) {
        std::vector<Product> inUse;
        for (const auto& [path, product] : plan.Files()) inUse.push_back(product);
        cache.KeepOnly(inUse);
    }
    return written;
}

int Run(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    BakePlan plan(options.content);
    RunBakers(plan);
    for (const std::string& error : plan.Errors()) fmt::print(stderr, "error: {}\n", error);
    // All the collected errors are printed first, and then the bake stops before WriteOutputs
    // touches the output folder.
    if (!plan.Errors().empty()) return EXIT_FAILURE;

    const size_t written = WriteOutputs(plan, options.out);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {} of {} files in {:.1f} s\n", written, plan.Files().size(), elapsed.count());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace keepsake::bake

int main(int argc, char** argv) {
    using namespace keepsake::bake;
    try {
        // The two pointers make a vector of the arguments without the program's name.
        if (const auto options = ParseOptions({argv + 1, argv + argc})) return Run(*options);
        std::fputs(Usage, stderr);
        return BadUsageStatus;
    } catch (const std::exception& error) {
        // The newline at the start leaves the progress line, which may still be open on a
        // terminal.
        fmt::print(stderr, "\nerror: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
