#include "desktop/GameRun.h"

#include <malloc.h>

#include "engine/core/Folders.h"
#include "engine/device/Screen.h"
#include "engine/net/Network.h"
#include "engine/render/PicturesAhead.h"
#include "engine/scene/LayoutError.h"

namespace keepsake {

namespace {

/// Blocks of this size and more are mapped apart from the heap, and go back to the system when they are freed: such
/// are pictures, and their copies in a software graphics context, which come and go as the game moves on. Left to
/// itself, the allocator raises this bar to the largest block freed so far, so that once an atlas page has gone, the
/// next pages are cut from the heap and the holes that they leave are kept.
constexpr int BlockOfItsOwnBytes = 4 << 20;
/// Free room at the top of a heap that is kept for the next allocations rather than handed back. Once the bar above is
/// set, this one no longer follows it either, and stays at 128 KiB. The software graphics context frees the room that
/// a frame's drawing took when the frame ends, so at that size the heap gave it back to the system and took it again in
/// every busy frame: a system call that must clear the mappings on the rasterising threads' processors too, and then a
/// page fault for each page touched afresh. Each thread's heap may keep this much, so it stays small.
constexpr int FreeTopKeptBytes = 1 << 20;
/// The allocator gives each thread that allocates a heap of its own, up to eight for each processor: the decoding
/// threads, the upload thread and the software rasteriser's threads each kept a few megabytes of free room, and
/// together they held about 4 MB more at the peak. Two heaps are as quick for a game that allocates on one thread.
constexpr int MostHeaps = 2;

}  // namespace

GameRun::GameRun(Options options) : _options(std::move(options)), _home(_options.home) {
    mallopt(M_MMAP_THRESHOLD, BlockOfItsOwnBytes);
    mallopt(M_TRIM_THRESHOLD, FreeTopKeptBytes);
    mallopt(M_ARENA_MAX, MostHeaps);
    Folders::Current() = {.package = ContentFolder() / "package", .home = _home.Get(), .gallery = _home.Gallery()};
    _sdk.emplace();
    if (_options.size) Screen::SetSize(*_options.size);
    Network::SetWebHost(_options.host.empty() ? _host.emplace(ContentFolder() / "host").Url() : _options.host);
}

Path GameRun::ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

void GameRun::SetOnline(bool online) {
    Network::SetReachable(online);
    if (_host) _host->SetOnline(online);
}

void GameRun::Prepare(const std::string& layout) {
    StartScene::Choose(layout, _options.overrides);
    // The loading screen's pictures are decoded while the window opens and the game's components wake, and the first
    // frame finds them done.
    StartScene::BeforeWaking([](const Node& scene) { PicturesAhead{scene}; });
    try {
        StartScene::BuildAhead();
    } catch (const OverrideError& error) {
        throw OptionError(std::string("--set ") + error.what());
    }
    _isPrepared = true;
}

void GameRun::Start(const std::string& layout) {
    if (!std::exchange(_isPrepared, true)) Prepare(layout);
    StartScene::Load();
}

}  // namespace keepsake
