#include "desktop/GameRun.h"

#include "engine/core/Folders.h"
#include "engine/device/Screen.h"
#include "engine/net/Network.h"
#include "engine/render/PicturesAhead.h"
#include "engine/scene/LayoutError.h"

namespace keepsake {

GameRun::GameRun(Options options) : _options(std::move(options)), _home(_options.home) {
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

void GameRun::Start(const std::string& layout) {
    StartScene::Choose(layout, _options.overrides);
    // The loading screen's pictures are decoded while the game's components wake, and the first frame finds them done.
    StartScene::BeforeWaking([](const Node& scene) { PicturesAhead{scene}; });
    try {
        StartScene::Load();
    } catch (const OverrideError& error) {
        throw OptionError(std::string("--set ") + error.what());
    }
}

}  // namespace keepsake
