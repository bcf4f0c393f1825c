/*
 * Runs one request on a libcurl easy handle and collects its answer. The constructor either starts
 * it or fails it on the spot, so a transfer may have ended before it was ever moved. `MoveAll`
 * drives the shared multi handle: body bytes come in through `OnBody`, and the final result goes
 * to `End`, which fills in status, headers and error. Failures are stored in the response, not
 * thrown.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"

namespace keepsake {

namespace {

constexpr const char* AllowedProtocols = "http,https";
// A long, because `curl_easy_setopt` is variadic and reads this option as one.
constexpr long MaxRedirects = 5;
constexpr std::string_view LoopbackPrefix = "http://127.0.0.1:";

// libcurl's own check only catches 400 and above; this also refuses, say, a 304.
bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<CURLM> connections, HttpOptions options)
    : _connections(std::move(connections)), _options(std::move(options)) {
    const std::string url = Network::Resolve(_options.url);
    if (!Network::IsWebAddress(_options.url))
        Fail(Format("'{0}' is not an http or https address.", _options.url));
    else if (!Network::IsReachable() || url.empty())
        Fail(Unreachable);
    else
        Start(url);
}

HttpTransfer::~HttpTransfer() {
    if (!_handle) return;
    // The easy handle must leave the multi handle before it is cleaned up. The member that keeps
    // the multi handle alive is released only after this body.
    curl_multi_remove_handle(_connections.get(), _handle);
    curl_easy_cleanup(_handle);
}

// libcurl keeps pointers to this object and its error buffer, so the object must stay where it is;
// hence it cannot be copied.
void HttpTransfer::Start(const std::string& url) {
    _handle = curl_easy_init();
    if (!_handle) return Fail("The request could not be started.");
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise cancelling a request would wait for its name look-up to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ERRORBUFFER, _errorText.data());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    // No proxy can reach a host on this device.
    if (url.starts_with(LoopbackPrefix)) set(CURLOPT_PROXY, "");
    if (_options.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    // The body is not copied by libcurl, so it has to stay unchanged in `_options`. With its size
    // given, zero bytes within it are sent too.
    if (_options.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body.size()));
        set(CURLOPT_POSTFIELDS, _options.body.data());
    }
    if (const CURLMcode code = curl_multi_add_handle(_connections.get(), _handle)) Fail(curl_multi_strerror(code));
}

void HttpTransfer::MoveAll(CURLM* connections) {
    int count = 0;
    curl_multi_perform(connections, &count);
    while (const CURLMsg* message = curl_multi_info_read(connections, &count)) {
        HttpTransfer* transfer = nullptr;
        // The pointer stored as CURLOPT_PRIVATE leads from the handle back to its transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
    }
}

size_t HttpTransfer::OnBody(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const size_t length = size * count;
    // A body of exactly `maxLength` passes: with a limit of 100 and 60 received, 40 more are taken
    // and 41 abort the transfer.
    self._isOversized = self.ReceivedLength() + static_cast<int64_t>(length) > self._options.maxLength;
    if (self._isOversized) return CURL_WRITEFUNC_ERROR;
    self._response.body.append(bytes, length);
    return length;
}

void HttpTransfer::End(CURLcode result) {
    _ended = true;
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // Asks for the headers of the last answer, not those of the redirects before it.
    constexpr int LastAnswer = -1;
    for (curl_header* one = nullptr; (one = curl_easy_nextheader(_handle, CURLH_HEADER, LastAnswer, one));)
        _response.headers.emplace_back(one->name, one->value);

    // Tested first, because libcurl itself would only report a failed write. An error status goes
    // on to the last branch, whose text names the number.
    if (_isOversized)
        Fail(Format("The answer is longer than {0} bytes.", _options.maxLength));
    else if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR)
        Fail(_errorText[0] ? _errorText.data() : curl_easy_strerror(result));
    else if (!IsSuccess(status))
        Fail(Format("HTTP status {0}.", status));
}

// How much of a failed answer had arrived depends on timing, so none of it is kept.
void HttpTransfer::Fail(std::string error) {
    _response.error = std::move(error);
    _response.body.clear();
    _ended = true;
}

}  // namespace keepsake
