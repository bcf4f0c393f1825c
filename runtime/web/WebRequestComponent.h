#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

class HttpRequest;
struct HttpOptions;

struct WebRequestSuccessEventArgs {
    int serialId = 0;
    std::string webRequestUri;
    std::string responseBytes;
    std::any userData;
};

struct WebRequestFailureEventArgs {
    int serialId = 0;
    std::string webRequestUri;
    std::string errorMessage;
    std::any userData;
};

/// Sends HTTP requests, and fires one of the two events above for each in a later frame. All start at once, so none
/// needs a priority. For response headers, use `HttpRequest` itself.
///
/// In a layout: `timeout`.
class WebRequestComponent : public Component {
public:
    WebRequestComponent();
    ~WebRequestComponent() override;
    void Bind(Binder& layout) override;

    /// In real seconds.
    float Timeout() const { return _timeout; }

    /// A GET. Gives the serial id that the event will carry.
    int AddWebRequest(const std::string& uri, std::any userData = {});
    /// A POST of a form.
    int AddPostRequest(const std::string& uri, std::string postData, std::any userData = {});

private:
    void OnShutdown() override;
    int Add(HttpOptions options, std::any userData);
    void Finish(int serialId, const std::string& uri, const std::any& userData);

    float _timeout = 30;
    int _lastSerialId = 0;
    std::map<int, std::unique_ptr<HttpRequest>> _requests;
};

}  // namespace keepsake
