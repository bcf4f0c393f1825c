/*
 * Carries commands over HTTP and turns their outcomes into reply texts for
 * `CorvaneCommandService`. Sending files a small record under the serial id of the web request;
 * the success and failure events look that id up and take the record out, so a command is answered
 * at most once. `PassOnReply` unpacks what the server said, while `Answer` makes up a reply for a
 * failure or a plain GET. `InitData` has to run first, as it subscribes to both events and picks
 * the server.
 */
#include "framework/platform/net/CorvaneNetService.h"

#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneStringUtils.h"
#include "framework/platform/CorvaneConfigComponent.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/net/CorvaneCommandService.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {
namespace {

namespace NetKey = CorvaneConstant::NetKey;
using Entry = CorvaneGameEntryBase;

// No slash is put between the two: "host/" and "findMail" give "host/findMail.action".
constexpr char CommandUrl[] = "{0}{1}.action";

/// Two of Base64's signs mean something else in a form.
std::string AsFormValue(std::string_view base64) {
    return ReplaceAll(ReplaceAll(base64, "+", "%2B"), "=", "%3D");
}

void LogTraffic(std::string_view format, const auto&... values) {
    if (Entry::CorvaneConfig->IsShowNetLog()) CorvaneDebug::LogD(format, values...);
}

}  // namespace

void CorvaneNetService::InitData() {
    Entry::Event->Subscribe(this, &CorvaneNetService::OnWebRequestSuccess);
    Entry::Event->Subscribe(this, &CorvaneNetService::OnWebRequestFailure);
    _serverUrl = ChooseServerUrl({});
}

void CorvaneNetService::SetServerUrl(std::string_view url) {
    _serverUrl = ChooseServerUrl(url);
    CorvaneDebug::LogD("=[{0}]=", _serverUrl);
}

std::string CorvaneNetService::ChooseServerUrl(std::string_view wanted) {
    CorvaneConfigComponent& config = *Entry::CorvaneConfig;
    if (config.IsDebugTestUrl) return config.NetConfigs["TestUrl"];
    return wanted.empty() ? config.NetConfigs["OnlineUrl"] : std::string(wanted);
}

void CorvaneNetService::HttpUrl(CorvaneNetData& request) {
    std::string url = request.UrlStr.empty() ? _serverUrl : request.UrlStr;
    std::string body;
    // A plain GET skips all this: its URL stays as given and its body stays empty, which is what
    // makes `Send` choose a GET.
    if (!request.ThirdDurezUrl) {
        url = Format(CommandUrl, url, request.Command);
        const std::string envelope = request.Serialize();
        body = Format("{0}={1}", NetKey::RequestMsg, AsFormValue(CorvaneStringUtils::CompressString(envelope)));
        LogTraffic("Raw data = {0}", envelope);
        LogTraffic("{0}?{1}={2}", url, NetKey::RequestMsg, envelope);
        LogTraffic("data base64 = {0}", body);
        LogTraffic("postData={0}", body);
    }
    // The command, number and kind are copied, so the request itself need not outlive this call.
    _commands.emplace(Send(url, std::move(body)), Sent{request.Command, request.Index, request.ThirdDurezUrl});
}

// Anything but exactly two parts makes the whole text the command, with an empty body and so a
// GET. The serial id is not kept, which is why both event handlers pass the answer over.
void CorvaneNetService::HttpUrl(std::string_view raw) {
    std::vector<std::string> parts = Split(raw, '#');
    if (parts.size() != 2) parts = {std::string(raw), ""};
    CorvaneDebug::LogD(">>>>{0}", parts[1]);
    Send(Format(CommandUrl, _serverUrl, parts[0]), parts[1]);
}

void CorvaneNetService::CustomRequest(CorvaneCustomWebRequest request) {
    // A statement of its own, because the URL must be read before the request is moved into the
    // map.
    const int serialId = Send(request.URL, {});
    _customRequests.emplace(serialId, std::move(request));
}

int CorvaneNetService::Send(const std::string& url, std::string body) {
    return body.empty() ? Entry::WebRequest->AddWebRequest(url)
                        : Entry::WebRequest->AddPostRequest(url, std::move(body));
}

void CorvaneNetService::OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
    // Taken out of the map before its callback runs, so the callback may start another custom
    // request; the extracted node keeps it alive until then.
    if (const auto custom = _customRequests.extract(event.serialId)) return custom.mapped().OnSucceed(event);
    const auto sent = _commands.extract(event.serialId);
    // An empty body produces no reply, which leaves the request pending in the command service.
    if (!sent || event.responseBytes.empty()) return;
    // What a plain GET brought back is not passed on; the made-up empty value only tells that an
    // answer came.
    if (sent.mapped().plainGet)
        Answer(sent.mapped(), R"({"mValue":""})");
    else
        PassOnReply(event.responseBytes);
}

void CorvaneNetService::OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
    if (const auto custom = _customRequests.extract(event.serialId)) return custom.mapped().OnFail(event);
    const auto sent = _commands.extract(event.serialId);
    if (!sent) return;
    // Doubled braces print as single ones, so the payload is an object with just the error member,
    // at -404.
    Answer(sent.mapped(), Format(R"({{"{0}":{1}}})", NetKey::Error, CorvaneNetData::NoAnswer));
    CorvaneDebug::LogD("Request failed{0}", event.errorMessage);
}

// `payload` must be JSON already, as it goes in without quotes. The number gets quotes, as it does
// in the envelope.
void CorvaneNetService::Answer(const Sent& sent, std::string_view payload) {
    CorvaneCommandService::Instance().AddExecuteCommand(
        Format(R"({{"{0}":{{"{1}":{2},"{3}":"{4}","{5}":{6}}}}})", NetKey::ResponseMsg, NetKey::ActionName,
               ToJson(sent.command), NetKey::TimeName, sent.index, NetKey::CorvaneNetData, payload));
}

void CorvaneNetService::PassOnReply(const std::string& body) {
    std::string reply;
    try {
        reply = CorvaneStringUtils::DecompressString(body);
    } catch (const ParseError&) {
        return;  // Its request will time out.
    }
    LogTraffic("responseJson：{0}", reply);
    // A reply whose text lacks that name is put under it as a whole, the shape that `Answer` gives
    // too.
    if (!Contains(reply, NetKey::ResponseMsg)) reply = Format(R"({{"{0}":{1}}})", NetKey::ResponseMsg, reply);
    CorvaneCommandService::Instance().AddExecuteCommand(std::move(reply));
}

}  // namespace keepsake
