#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/PerRun.h"
#include "framework/platform/CorvaneModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

namespace keepsake {

/// Only a request in `RS_MYDATA` is sent, and one in `RS_NONE` never times out.
enum class ERequestStatus { RS_NONE, RS_MYDATA, RS_URL, RS_END };
enum class ERequestConnectType { RCT_NONE, RCT_Http, RCT_SocketIO, RCT_WSocket };

/// One request to the command server, and later its reply. Submit it to `CorvaneCommandService`.
struct CorvaneNetData : CorvaneModelBase {
    /// Called once. It finds the decoded payload in `ResponseData`, or what went wrong in `ErrorCode`.
    using Outcome = Callback<CallBackStatus, const CorvaneNetData&>;

    /// The `ErrorCode` of a request that got no answer.
    static constexpr int NoAnswer = -404;
    /// The `ErrorCode` of a request whose answer could not be decoded.
    static constexpr int Undecodable = -1;
    /// Sent with every request.
    static inline PerRun<std::string> PlayerId;
    static inline PerRun<int> AreaId;

    /// `payload` is JSON text, such as `ToJson(record)`.
    explicit CorvaneNetData(std::string command, std::string payload = {}, Outcome callBack = {}, bool queue = false,
                            bool asyn = true);

    /// The body before it is encoded: the payload in its envelope. Also renews `Time`.
    std::string Serialize();
    /// Reads the reply's payload into `ResponseData`; an empty one leaves that as it is.
    template <class T>
    void DeSerialize(std::string_view json) {
        if (auto value = FromJson<T>(json)) ResponseData = std::move(*value);
    }

    std::string Command;
    std::string RequestData;
    std::any ResponseData;
    Outcome CallBackFc;
    /// A queued request is never sent.
    bool Queue;
    bool Asyn;
    /// The server, when it is not the usual one.
    std::string UrlStr;
    /// Makes it a plain GET of `UrlStr`, with no envelope; any answer with a body is a success.
    bool ThirdDurezUrl = false;
    /// When it was made or last sent, in Unix milliseconds.
    int64_t Time;
    ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
    ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
    /// A ready-made body, sent in place of the envelope.
    std::string SerializedStr;
    std::string ChannelId;
    /// 0 for the configuration's.
    int GameId = 0;
    /// Counts the requests of this run from 1. It travels as "mTimestamp".
    int Index;
};

using CorvaneNetDataPtr = std::shared_ptr<CorvaneNetData>;

}  // namespace keepsake
