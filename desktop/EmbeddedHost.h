#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Object.h"

namespace httplib {
class Server;
}

namespace keepsake {

/// The game's web host on a desktop: serves the baked host folder on a free loopback port for as long as it lives.
/// Its `Date` header, which the game takes for network time, follows the engine's wall clock. Make it after the stage.
class EmbeddedHost final : public Object {
public:
    /// Throws `std::runtime_error` when no port can be had. A missing folder is served as an empty one.
    explicit EmbeddedHost(const Path& folder);
    ~EmbeddedHost() override;

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return _url; }
    /// While it is off, every request is answered with an error.
    void SetOnline(bool online) { _online = online; }

private:
    void Configure(const Path& folder);
    /// The engine's clock is for the game's thread only, so the serving threads read a copy.
    void NoteTime();

    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::atomic<int64_t> _utcTicks = 0;
    std::atomic<bool> _online = true;
    std::thread _listener;
};

}  // namespace keepsake
