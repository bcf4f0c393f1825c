/*
 * Runs a small web server on its own thread, with a pool that answers requests from the baked
 * folder. The game's thread and the serving threads meet only in two atomics: whether the host is
 * online, and the time for the `Date` header.
 */
#include "desktop/EmbeddedHost.h"

#include <httplib.h>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t ServingThreads = 4;
constexpr size_t LongestRequestBody = 64 * 1024;
constexpr int ServiceUnavailable = 503;

}  // namespace

EmbeddedHost::EmbeddedHost(const Path& folder) : _server(std::make_unique<httplib::Server>()) {
    // The socket options must be in place before the port is bound.
    Configure(folder);
    const int port = _server->bind_to_any_port(Loopback);
    if (port < 0) throw std::runtime_error("The embedded web host found no free port.");
    _url = Format("http://{0}:{1}", Loopback, port);

    // The time is noted once before serving starts, so that the first answer does not carry tick
    // 0, and then again in each input phase.
    NoteTime();
    Stage::Current().On(Phase::Input).Add(this, &EmbeddedHost::NoteTime);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not yet running cannot be stopped.
    while (!_server->is_running()) std::this_thread::yield();
}

EmbeddedHost::~EmbeddedHost() {
    // Stopping makes the listening call return, which lets the join finish. A thread still
    // joinable when destroyed would end the program.
    _server->stop();
    _listener.join();
}

void EmbeddedHost::Configure(const Path& folder) {
    using Outcome = httplib::Server::HandlerResponse;
    _server->set_mount_point("/", folder.string());
    // The server takes over the pool and deletes it.
    _server->new_task_queue = [] { return new httplib::ThreadPool(ServingThreads); };
    // The default options would let another program listen on the same port.
    _server->set_socket_options([](socket_t) {});
    _server->set_tcp_nodelay(true);
    // A connection that is kept open would hold up quitting.
    _server->set_keep_alive_max_count(1);
    _server->set_payload_max_length(LongestRequestBody);
    _server->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        // Unhandled lets the request go on to the mounted folder; Handled ends it with the 503.
        if (_online) return Outcome::Unhandled;
        response.status = ServiceUnavailable;
        return Outcome::Handled;
    });
    _server->set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", DateTime(_utcTicks).ToString("R"));
    });
}

void EmbeddedHost::NoteTime() {
    _utcTicks = Clock::UtcNow().Ticks();
}

}  // namespace keepsake
