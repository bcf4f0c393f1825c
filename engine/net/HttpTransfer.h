#pragma once

#include <array>
#include <memory>

#include <curl/curl.h>

#include "engine/net/HttpRequest.h"

namespace keepsake {

/// The libcurl side of one `HttpRequest`. It knows nothing of frames; `HttpPump` moves it on.
class HttpTransfer {
public:
    static constexpr const char* Unreachable = "The network is unreachable.";

    HttpTransfer(std::shared_ptr<CURLM> connections, HttpOptions options);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Lets every transfer on these connections do what it can without waiting.
    static void MoveAll(CURLM* connections);

    bool HasEnded() const { return _ended; }
    int64_t ReceivedLength() const { return std::ssize(_response.body); }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    static size_t OnBody(char* bytes, size_t size, size_t count, void* transfer);

    void Start(const std::string& url);
    void End(CURLcode result);
    void Fail(std::string error);

    std::shared_ptr<CURLM> _connections;
    HttpOptions _options;
    CURL* _handle = nullptr;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    HttpResponse _response;
    bool _isOversized = false;
    bool _ended = false;
};

}  // namespace keepsake
