#include "engine/net/HttpPump.h"

#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

constexpr int PollMilliseconds = 10;

PerRun<HttpPump> pump;

}  // namespace

HttpPump::HttpPump() {
    static std::once_flag once;
    std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
    _connections.reset(curl_multi_init(), curl_multi_cleanup);
    Stage::Current().On(Phase::Completions).Add(this, &HttpPump::Pump);
}

HttpPump& HttpPump::Current() {
    return *pump;
}

void HttpPump::Add(HttpRequest& request) {
    _requests.emplace_back(request);
}

void HttpPump::Pump() {
    std::erase_if(_requests, [](const Ref<HttpRequest>& request) { return !request || request->IsDone(); });
    if (_requests.empty()) return;

    HttpTransfer::MoveAll(_connections.get());
    while (Clock::IsVirtual() && IsAnyWorthWaitingFor()) {
        curl_multi_poll(_connections.get(), nullptr, 0, PollMilliseconds, nullptr);
        HttpTransfer::MoveAll(_connections.get());
    }
    // A copy, because callbacks make and destroy requests.
    for (const Ref<HttpRequest>& request : std::vector(_requests))
        if (request) Guarded([&] { request->Advance(); });
}

bool HttpPump::IsAnyWorthWaitingFor() const {
    return std::ranges::any_of(_requests, [this](const Ref<HttpRequest>& request) {
        const HttpTransfer& transfer = *request->_transfer;
        return !transfer.HasEnded() && HttpTransfer::WallClock::now() - transfer.LastActive() < _patience;
    });
}

}  // namespace keepsake
