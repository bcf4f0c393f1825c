/*
 * Runs an HTTP server on its own thread and answers from lists that the test fills by path. The
 * handler notes the fields of a request, sends the first answer in the list and drops it unless it
 * is the last. One mutex guards both maps, because the handler runs on the server's threads. A
 * second socket listens without ever accepting.
 */
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace keepsake {

namespace {

constexpr const char* Binary = "application/octet-stream";

std::string UrlOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

void Send(const TestHost::Answer& answer, const httplib::Request& request, httplib::Response& response) {
    switch (answer.manner) {
        case TestHost::Answer::Whole: return response.set_content(answer.body, Binary);
        case TestHost::Answer::Redirect: return response.set_redirect(answer.body);
        case TestHost::Answer::Echo: return response.set_content(request.method + " " + request.body, Binary);
        case TestHost::Answer::CutOffHalfWay:
            // The full size is announced but only half is written, 5 bytes of 10, and returning
            // false ends the connection. The body is copied because this runs after the handler
            // has returned, when the answer may have left its list.
            return response.set_content_provider(answer.body.size(), Binary,
                                                 [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                                     sink.write(body.data(), body.size() / 2);
                                                     return false;
                                                 });
    }
}

}  // namespace

TestHost::TestHost() : _server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        // Noted before the lookup, so requests that end in a 404 are listed too.
        _requests[request.path].emplace_back(request.params.begin(), request.params.end());
        std::vector<Answer>& answers = _answers[request.path];
        if (answers.empty()) return void(response.status = 404);
        Send(answers.front(), request, response);
        if (answers.size() > 1) answers.erase(answers.begin());
    };
    _server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_socket_options([](socket_t) {});
    _url = UrlOf(_server->bind_to_any_port("127.0.0.1"));
    // The port is bound by now, so the address is known before the thread starts. The constructor
    // then waits for the server to run, because stopping one that does not run yet has no effect
    // and the join would hang.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    OpenSilentPort();
    while (!_server->is_running()) std::this_thread::yield();
}

TestHost::~TestHost() {
    close(_silentSocket);
    _server->stop();
    _thread.join();
}

void TestHost::Serve(const std::string& path, std::vector<Answer> answers) {
    const std::lock_guard lock(_mutex);
    _answers[path] = std::move(answers);
}

std::vector<TestHost::FormFields> TestHost::Requests(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _requests[path];
}

void TestHost::OpenSilentPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose, and getsockname writes the choice back into address. The
    // system completes connections for a listening socket by itself, so a client connects and then
    // waits.
    _silentSocket = socket(AF_INET, SOCK_STREAM, 0);
    if (bind(_silentSocket, generic, size) || listen(_silentSocket, SOMAXCONN) ||
        getsockname(_silentSocket, generic, &size))
        ADD_FAILURE() << "no silent port";
    _silentUrl = UrlOf(ntohs(address.sin_port));
}

}  // namespace keepsake
