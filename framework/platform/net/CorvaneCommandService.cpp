/*
 * Matches replies to the requests that wait for them. AddExecuteCommand with a request records it
 * in `_pending` if it is HTTP and sends it; with a text it queues a reply. A timer runs
 * ExecuteCommand, which finds each queued reply's request by key, has the delegate decode it and
 * then looks for a request that has waited too long. Answers and time-outs both end in Finish,
 * which removes the request and calls its callback.
 */
#include "framework/platform/net/CorvaneCommandService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Parse.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/foundation/CorvaneTimeUtils.h"
#include "framework/foundation/CorvaneTimer.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/platform/CorvaneGameEntryBase.h"
#include "framework/platform/net/CorvaneCommandDelegate.h"
#include "framework/platform/net/CorvaneNetService.h"
#include "framework/platform/net/CorvaneSocketInterface.h"

namespace keepsake {
namespace {

namespace NetKey = CorvaneConstant::NetKey;

constexpr float PassSeconds = 1.0f / 60;

// The key has the form that GetKey gives a request, command and index joined by an underscore, or
// the two would never meet. An errorCode of 0 means success.
struct Reply {
    std::string key;
    std::string payload;
    int errorCode;
};

/// Servers quote their numbers or not, as they please.
std::string TextOf(const Json& object, const char* name, const char* whenAbsent = "") {
    const auto member = object.find(name);
    if (member == object.end()) return whenAbsent;
    // The number 7 and the string "7" both come out as 7; dumping a string would keep its quotes.
    return member->is_string() ? member->get<std::string>() : DumpJson(*member);
}

std::optional<Reply> ReadReply(const std::string& text) {
    try {
        // This must be a copy, as the parsed document is a temporary that is gone after the
        // statement. A missing member makes `at` throw, which ends as no reply.
        const Json message = ParseJson(text).at(NetKey::ResponseMsg);
        const Json& payload = message.at(NetKey::CorvaneNetData);
        const std::string command = TextOf(message, NetKey::ActionName);
        const std::string index = TextOf(message, NetKey::TimeName);
        if (command.empty() || payload.is_null()) return std::nullopt;
        return Reply{index.empty() ? command : command + '_' + index, DumpJson(payload),
                     Parse<int>(TextOf(payload, NetKey::Error, "0"))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int64_t AgeOf(const CorvaneNetData& request) {
    return CorvaneTimeUtils::CurrentTimeMillis() - request.Time;
}

}  // namespace

void CorvaneCommandService::InitData() {
    CorvaneTimer::Register(PassSeconds, {this, &CorvaneCommandService::ExecuteCommand}, {}, true);
}

void CorvaneCommandService::AddExecuteCommand(const CorvaneNetDataPtr& request) {
    // CheckCommand is more than a test: it also puts an HTTP request into `_pending`, where the
    // reply will look for it.
    if (request->Queue || !CheckCommand(request) || request->RequestStatus != ERequestStatus::RS_MYDATA) return;
    if (request->RequestConnectType == ERequestConnectType::RCT_Http)
        CorvaneNetService::Instance().HttpUrl(*request);
    else if (request->RequestConnectType == ERequestConnectType::RCT_WSocket && CorvaneSocketInterface::Delegate)
        CorvaneSocketInterface::Delegate->SendMsg(request);
}

void CorvaneCommandService::AddExecuteCommand(std::string reply) {
    _replies.push_back(std::move(reply));
}

// Index 3 gives the command followed by _3. Index 0 and the Time command give the command alone,
// so requests for the time share one key.
std::string CorvaneCommandService::GetKey(const CorvaneNetData& request) {
    if (request.Index == 0 || request.Command == NetKey::Time) return request.Command;
    return Format("{0}_{1}", request.Command, request.Index);
}

bool CorvaneCommandService::CheckIsArray(std::string_view reply) {
    try {
        return ParseJson(reply).at(NetKey::ResponseMsg).is_array();
    } catch (const std::exception&) {
        return false;
    }
}

bool CorvaneCommandService::CheckCommand(const CorvaneNetDataPtr& request) {
    // Socket requests are not recorded, so the matching and time-outs below do not concern them.
    if (request->RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
    const std::string key = GetKey(*request);
    if (const CorvaneNetDataPtr* pending = _pending.Find(key); pending && AgeOf(*request) <= Timeout) {
        if (!request->Asyn) (*pending)->Asyn = false;
        return false;
    }
    _pending.Remove(key);
    _pending.Set(key, request);
    return true;
}

void CorvaneCommandService::ExecuteCommand() {
    // The batch is taken out first, so a reply queued by a callback waits for the next pass and
    // does not disturb this loop.
    for (const std::string& reply : std::exchange(_replies, {})) {
        Guarded([&] {
            if (const CorvaneNetDataPtr request = GetNetDateFromList(reply)) Finish(request);
        });
    }
    // Comes after the replies, so an answer already queued wins over a time-out in the same pass.
    CommandCheckAll();
}

CorvaneNetDataPtr CorvaneCommandService::GetNetDateFromList(const std::string& text) {
    const std::optional<Reply> reply = ReadReply(text);
    // A reply that nobody waits for is dropped, such as one that comes after its request timed
    // out.
    if (!reply || !_pending.Contains(reply->key)) return nullptr;
    CorvaneNetDataPtr request = _pending.At(reply->key);
    request->ErrorCode = reply->errorCode;
    // When the server reports an error the payload is not decoded, and Finish passes the failure
    // on.
    if (request->ErrorCode != 0) return request;

    if (!CorvaneCommandDelegate::Delegate) {
        CorvaneDebug::Log("CorvaneCommandDelegate.Delegate is null");
        return request;
    }
    try {
        CorvaneCommandDelegate::Delegate->ExecuteCommand(*request, reply->payload);
    } catch (const std::exception& error) {
        // Its caller hears of it now, rather than of a time-out later.
        CorvaneDebug::LogW("The reply to {0} cannot be decoded: {1}", reply->key, error.what());
        request->ErrorCode = CorvaneNetData::Undecodable;
    }
    return request;
}

void CorvaneCommandService::CommandCheckAll() {
    for (const auto& [key, request] : _pending) {
        if (request->RequestStatus == ERequestStatus::RS_NONE) continue;
        // The time-out is in seconds and the age in milliseconds: a setting of 30 lets a request
        // wait 30000 ms, and it fails only beyond that.
        if (AgeOf(*request) <= CorvaneGameEntryBase::WebRequest->Timeout() * 1000) continue;
        request->ErrorCode = CorvaneNetData::NoAnswer;
        // The pointer is copied because `request` refers into the map, and Finish removes that
        // entry before it uses the request.
        return Finish(CorvaneNetDataPtr(request));  // One a pass: the callback may change the map.
    }
}

void CorvaneCommandService::Finish(const CorvaneNetDataPtr& request) {
    RemoveCommand(*request);  // First, so that the callback can ask again.
    const bool failed = request->ErrorCode != 0;
    request->CallBackFc(failed ? CallBackStatus::CALL_FALIED : CallBackStatus::CALL_SUCCESS, *request);
    if (failed && CorvaneCommandDelegate::Delegate) CorvaneCommandDelegate::Delegate->ErrorCommand(*request);
}

}  // namespace keepsake
