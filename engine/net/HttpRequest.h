#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace keepsake {

class HttpTransfer;

enum class HttpMethod { Get, Head, Post };

struct HttpOptions {
    /// http or https; anything else fails, also as the target of a redirect.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Posted as a form.
    std::string body;
    /// The real seconds that may pass with nothing, or next to nothing, arriving.
    double timeout = 30;
    /// A longer answer fails.
    int64_t maxLength = 64 << 20;
};

struct HttpResponse {
    /// Why the request failed, an error status included; empty on success.
    std::string error;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
    /// By name in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// One HTTP request, under way from its construction and cancelled by its destruction. It never holds up a frame, and
/// ends among the completions of a later one. Give it callbacks, or poll it:
///
///     HttpRequest request({.url = url, .method = HttpMethod::Head});
///     while (!request.IsDone()) co_await NextFrame();
///
/// On virtual time the frame does wait for the host, and the answer is then handed out at a fixed rate, so that a
/// request ends in the same frame in every run.
class HttpRequest final : public Object {
public:
    /// `progress` hears the length of the body so far. Either callback may destroy the request.
    explicit HttpRequest(HttpOptions options, Callback<> done = {}, Callback<int64_t> progress = {});
    ~HttpRequest() override;

    bool IsDone() const { return !_transfer; }
    /// Empty until it is done.
    HttpResponse& Response() { return _response; }

private:
    friend class HttpPump;

    /// Once a frame, after the transfer has been moved on.
    void Advance();
    bool HasTimedOut() const;
    void Finish(HttpResponse response);

    std::unique_ptr<HttpTransfer> _transfer;
    HttpResponse _response;
    Callback<> _done;
    Callback<int64_t> _progress;
    int64_t _startFrame;
    double _timeout;
    int64_t _reportedLength = 0;
    int64_t _lengthAtSignOfLife = 0;
    double _timeOfSignOfLife;
};

}  // namespace keepsake
