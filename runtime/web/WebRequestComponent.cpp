/*
 * Sends GET and POST requests and turns each finished one into a success or a failure event. Both
 * public methods go through Add, which keeps the request in a map under a new serial id; its
 * callback leads to Finish, which takes the request out again.
 */
#include "runtime/web/WebRequestComponent.h"

#include "engine/net/HttpRequest.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(WebRequestComponent);

WebRequestComponent::WebRequestComponent() = default;
WebRequestComponent::~WebRequestComponent() = default;

void WebRequestComponent::Bind(Binder& layout) {
    Component::Bind(layout);
    layout.Value("timeout", _timeout);
}

int WebRequestComponent::AddWebRequest(const std::string& uri, std::any userData) {
    return Add({.url = uri}, std::move(userData));
}

int WebRequestComponent::AddPostRequest(const std::string& uri, std::string postData, std::any userData) {
    return Add({.url = uri, .method = HttpMethod::Post, .body = std::move(postData)}, std::move(userData));
}

int WebRequestComponent::Add(HttpOptions options, std::any userData) {
    const int serialId = ++_lastSerialId;
    // Copies the address and the user data into the callback, because the options are moved away
    // two lines below.
    const Callback<> finish(this, [=, this, uri = options.url] { Finish(serialId, uri, userData); });
    options.timeout = _timeout;
    _requests[serialId] = std::make_unique<HttpRequest>(std::move(options), finish);
    return serialId;
}

void WebRequestComponent::Finish(int serialId, const std::string& uri, const std::any& userData) {
    // The extracted node owns the request until the method returns, which keeps the response
    // reference valid and lets its body be moved into the event.
    const auto finished = _requests.extract(serialId);
    HttpResponse& response = finished.mapped()->Response();
    auto& events = Components::Get<EventComponent>();
    if (response.Succeeded())
        events.Fire(WebRequestSuccessEventArgs{serialId, uri, std::move(response.body), userData});
    else
        events.Fire(WebRequestFailureEventArgs{serialId, uri, response.error, userData});
}

void WebRequestComponent::OnShutdown() {
    _requests.clear();
}

}  // namespace keepsake
