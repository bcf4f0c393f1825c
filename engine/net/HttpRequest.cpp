/*
 * Turns the state of a transfer into progress, completion or time-out, one step a frame. The
 * constructor starts the transfer and registers with the pump, which then calls `Advance` until
 * `Finish` drops the transfer; a null transfer is what marks the request as done.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpPump.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/Network.h"

namespace keepsake {

namespace {

// 15 MB a second: quick, but a download still has frames in which to show its progress or be cut off.
constexpr int64_t VirtualBytesPerFrame = 256 << 10;
// A host that drips less than this in a whole time-out is as good as silent.
constexpr int64_t SignOfLifeBytes = 1024;

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    // Of repeated headers the first one wins.
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

HttpRequest::HttpRequest(HttpOptions options, Callback<> done, Callback<int64_t> progress)
    : _done(std::move(done)),
      _progress(std::move(progress)),
      _startFrame(Clock::Frame()),
      _timeout(options.timeout),
      _timeOfSignOfLife(Clock::RealTime()) {
    HttpPump& pump = HttpPump::Current();
    _transfer = std::make_unique<HttpTransfer>(pump.Connections(), std::move(options));
    pump.Add(*this);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Advance() {
    // Even a transfer that failed in the constructor is told no sooner than the next frame.
    if (Clock::Frame() == _startFrame) return;
    if (!Network::IsReachable()) return Finish({.error = HttpTransfer::Unreachable});

    int64_t length = _transfer->ReceivedLength();
    // At 262144 bytes a frame, a body of 600000 is reported as 262144, 524288 and 600000, and ends
    // in the third frame.
    if (Clock::IsVirtual()) length = std::min(length, _reportedLength + VirtualBytesPerFrame);
    if (length - _lengthAtSignOfLife >= SignOfLifeBytes) {
        _lengthAtSignOfLife = length;
        _timeOfSignOfLife = Clock::RealTime();
    }
    if (length > _reportedLength) {
        _reportedLength = length;
        const Ref<HttpRequest> alive = this;
        _progress(length);
        if (!alive) return;
    }

    // A failed transfer has an empty body, so it never waits for the fixed rate to catch up.
    if (_transfer->HasEnded() && length == _transfer->ReceivedLength())
        Finish(_transfer->TakeResponse());
    else if (HasTimedOut())
        Finish({.error = "Request timed out."});
}

bool HttpRequest::HasTimedOut() const {
    return Clock::RealTime() - _timeOfSignOfLife >= _timeout;
}

void HttpRequest::Finish(HttpResponse response) {
    // The response is in place and the transfer gone before the callback runs, since it may read
    // the one or destroy the request.
    _response = std::move(response);
    _transfer.reset();
    _done.Take()();
}

}  // namespace keepsake
