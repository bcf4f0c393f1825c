#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace keepsake {

class HttpRequest;
class HttpTransfer;

/// Moves every `HttpRequest` of the run on, once a frame, and tells them in the order they were made.
class HttpPump final : public Object {
public:
    HttpPump();

    static HttpPump& Current();

    /// On virtual time, how long by the real clock a silent host is waited for. After that the frames go on without it,
    /// and its request times out by the engine's clock.
    void SetPatience(std::chrono::milliseconds patience) { _patience = patience; }

    /// libcurl's multi handle.
    const std::shared_ptr<void>& Connections() const { return _connections; }
    void Add(HttpRequest& request);

    /// Waits until then, in a window between frames, moving the transfers on as their answers come: an answer that
    /// comes meanwhile is told in the next frame, not in the one after.
    static void WaitUntil(std::chrono::steady_clock::time_point until);

private:
    void Pump();
    bool IsAwaitingAnswers() const;
    void WaitFor(const HttpTransfer& transfer);

    std::shared_ptr<void> _connections;
    std::vector<Ref<HttpRequest>> _requests;
    /// Those that have not been waited for yet.
    std::vector<Ref<HttpRequest>> _newRequests;
    std::chrono::milliseconds _patience{3000};
};

}  // namespace keepsake
