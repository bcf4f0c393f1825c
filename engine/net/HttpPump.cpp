/*
 * Drives the libcurl transfers of the registered requests through one multi handle and wakes the
 * requests once a frame. `Pump` drops finished and destroyed requests, lets libcurl work, and then
 * has the rest `Advance` in order. On virtual time it first blocks for the new ones. `WaitUntil`
 * and `WaitFor` only move bytes; callbacks are run from `Pump`.
 */
#include "engine/net/HttpPump.h"

#include <algorithm>
#include <mutex>
#include <thread>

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
    // Each transfer shares this handle, so the clean-up runs only once the pump and the last
    // transfer have let go.
    _connections.reset(curl_multi_init(), curl_multi_cleanup);
    Stage::Current().On(Phase::Completions).Add(this, &HttpPump::Pump);
}

HttpPump& HttpPump::Current() {
    return *pump;
}

void HttpPump::Add(HttpRequest& request) {
    _requests.emplace_back(request);
    if (Clock::IsVirtual()) _newRequests.emplace_back(request);
}

void HttpPump::Pump() {
    std::erase_if(_requests, [](const Ref<HttpRequest>& request) { return !request || request->IsDone(); });
    if (_requests.empty()) return;

    HttpTransfer::MoveAll(_connections.get());
    for (const Ref<HttpRequest>& request : std::exchange(_newRequests, {}))
        if (request) WaitFor(*request->_transfer);
    // A copy, because callbacks make and destroy requests.
    for (const Ref<HttpRequest>& request : std::vector(_requests))
        if (request) Guarded([&] { request->Advance(); });
}

void HttpPump::WaitUntil(std::chrono::steady_clock::time_point until) {
    using std::chrono::milliseconds;
    for (const HttpPump* made = pump.IfMade(); made && made->IsAwaitingAnswers();) {
        // Rounded up: 0.4 ms cut down to 0 would return before `until`.
        const auto left = std::chrono::ceil<milliseconds>(until - std::chrono::steady_clock::now());
        if (left <= milliseconds(0)) return;
        curl_multi_poll(made->_connections.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        HttpTransfer::MoveAll(made->_connections.get());
    }
    std::this_thread::sleep_until(until);
}

bool HttpPump::IsAwaitingAnswers() const {
    return std::ranges::any_of(_requests, [](const Ref<HttpRequest>& request) {
        return request && request->_transfer && !request->_transfer->HasEnded();
    });
}

void HttpPump::WaitFor(const HttpTransfer& transfer) {
    const auto now = std::chrono::steady_clock::now;
    // Measured on the real clock, and begun anew whenever bytes arrive: with a patience of 3000
    // ms, a host last heard at 2900 is waited for until 5900.
    for (auto lastHeard = now(); !transfer.HasEnded() && now() - lastHeard < _patience;) {
        const int64_t length = transfer.ReceivedLength();
        curl_multi_poll(_connections.get(), nullptr, 0, PollMilliseconds, nullptr);
        HttpTransfer::MoveAll(_connections.get());
        if (transfer.ReceivedLength() != length) lastHeard = now();
    }
}

}  // namespace keepsake
