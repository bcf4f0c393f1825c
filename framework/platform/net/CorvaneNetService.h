#pragma once

#include <map>
#include <string>

#include "framework/foundation/CorvaneInstance.h"
#include "framework/platform/net/CorvaneNetData.h"
#include "runtime/web/WebRequestComponent.h"

namespace keepsake {

/// A plain GET, of which one callback runs once.
struct CorvaneCustomWebRequest {
    std::string URL;
    Callback<const WebRequestSuccessEventArgs&> OnSucceed;
    Callback<const WebRequestFailureEventArgs&> OnFail;
};

/// The HTTP transport of commands. It posts "requestMsg=" and the compressed envelope to "<server><command>.action",
/// and hands every answer or failure to `CorvaneCommandService` as a reply text.
class CorvaneNetService : public CorvaneInstance<CorvaneNetService> {
public:
    void InitData() override;
    /// Empty for the configured one. A configuration that asks for the test server always gets it.
    void SetServerUrl(std::string_view url);

    void HttpUrl(CorvaneNetData& request);
    /// "command#body" or "command", sent as it stands. Nobody hears the answer.
    void HttpUrl(std::string_view raw);
    void CustomRequest(CorvaneCustomWebRequest request);

private:
    /// What is needed to answer a command in flight.
    struct Sent {
        std::string command;
        int index;
        bool plainGet;
    };

    static std::string ChooseServerUrl(std::string_view wanted);
    static int Send(const std::string& url, std::string body);
    static void Answer(const Sent& sent, std::string_view payload);
    static void PassOnReply(const std::string& body);
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& event);

    std::string _serverUrl;
    std::map<int, Sent> _commands;
    std::map<int, CorvaneCustomWebRequest> _customRequests;
};

}  // namespace keepsake
